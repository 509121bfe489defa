#pragma once

#include "platform/scene/Component.h"

#include <string>

class ButtonDeluxe;
class ButtonToCam;
class Camera;
class StyledText;

/// A small button on the HUD, pinned over this object. It pops up a moment after its shot is played, and shrinks away
/// when another is.
class CameraLabelUI final : public Component {
public:
    enum class LabelType { Circle, Triangle, Text, Hold, Message, Deliver, Back };

    LabelType type = LabelType::Circle;
    std::string labelText; ///< A term, or a literal text. Shown in capitals.
    std::string labelTextPrefix = "<w>";
    Ref<Camera> visibleOnCamera;  ///< The camera of the shot that it belongs to.
    Ref<ButtonToCam> buttonToCam; ///< Played on a touch.
    EventList onClick;
    float invokeDelay = 0;        ///< Seconds from a touch to `onClick`.
    float _delayBeforeFadeIn = 1; ///< Seconds.
    bool startVisible = false;
    bool automaticallyFadeIn = true; ///< When clear, it starts force-disabled.
    bool dontUseWorldSpace = false;  ///< This object is the button itself, already placed on the HUD.

    /// Every shot tells every label when it is played.
    void OnButtonToCamPressed(Ref<Camera> cam);
    /// Ignored while force-disabled.
    void SetVisible(bool visible);
    bool IsVisible() const { return _visible; }

    void ForceDisable();
    void ForceEnable() { _forceDisabled = false; }
    void ForceEnableAndSetVisible();

private:
    void OnStart() override;
    void OnEnable() override { SetVisualActive(true); }
    void OnLateUpdate() override;
    void OnDisable() override { SetVisualActive(false); }
    void OnDestroy() override;

    SceneObject& MakeVisual();
    void SetVisualActive(bool active);
    std::string ShownText() const;
    void ShowText();
    void PinToWorld();
    void OnTouch();
    Routine DelayedShowRoutine();
    Routine DelayedInvokeRoutine();

    Ref<SceneObject> _label;
    Ref<ButtonDeluxe> _button;
    Ref<StyledText> _text;
    Vector3 _startScale = Vec3::ONE;
    bool _visible = true;
    bool _forceDisabled = false;
    RoutineHandle _pop, _pendingShow, _pendingInvoke;
};
