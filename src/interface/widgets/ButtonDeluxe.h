#pragma once

#include "core/buttons/Button.h"
#include "platform/audio/CueName.h"
#include "platform/math/Color.h"
#include "platform/math/Easing.h"

class Material;
class StyledText;

/// The button of every screen. It swells, shrinks and changes colour under the pointer, and calls its event lists.
/// While the component is disabled it takes no press.
class ButtonDeluxe : public Button {
public:
    EventList onTouch, onHold, onRelease;
    Ref<SceneObject> content; ///< What is scaled. The first renderer on or below it is coloured.
    bool animateScale = false;
    bool animateColor = false;
    Color normalColor = Color::CLEAR; ///< Taken from the label or the material at setup.
    Color hoverColor = Color::CLEAR, touchColor = Color::CLEAR;
    Ref<StyledText> _stm;  ///< A label to colour in place of the renderer.
    int materialIndex = 0; ///< Which of the renderer's materials is tinted, from 0.
    CueName onTouchSound;
    CueName onReleaseSound; ///< Plays only with `animateScale`.
    bool useHapticFeedback = true;
    float _easeTime = 0.03f;      ///< Unscaled seconds.
    bool anyTouchCanHold = false; ///< Not only the touch that pressed it.

    void Do() override;
    bool Hold() override;
    void Up() override;
    void OnHoverStart() override;
    void OnHoverEnd() override;

    /// Shows or hides the button; a hidden one cannot be pressed. The animation runs in scaled time.
    void SetButtonActive(bool active, bool anim);
    /// Puts the gamepad's cursor on it, and keeps it there while it moves into place: a screen that opens offers its
    /// first button, so that a press made before looking does what the screen is most often opened for.
    void Offer();
    bool GetButtonIsActive() const { return _isActive; }
    bool GetIsHeld() const { return _isHeld; }

    void SetNormalColor(Color c);
    /// Back to the colour that it was authored with.
    void RevertNormalColor();
    /// Leaves the resting colour as it is.
    void SetColorImmediately(Color c);
    /// The content's size at rest.
    void SetContentScale(Vector3 s) { _startContentScale = s; }
    /// Notes the authored colour and sizes. Only the first call does anything.
    void Setup();

private:
    void OnStart() override;
    void OnDisable() override;
    Ref<Material> ColoredMaterial() const;
    void EaseContentTo(float factor, float seconds, EaseType ease);

    Color originalNormalColor = Color::CLEAR;
    Vector3 _startContentScale = Vec3::ONE;
    Vector3 _startButtonScale = Vec3::ONE;
    RoutineHandle _currentEase, _buttonScaleEase;
    bool _isHeld = false;
    bool _isActive = true;
    bool _setup = false;
};
