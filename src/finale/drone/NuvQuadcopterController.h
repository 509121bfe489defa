#pragma once

#include "hole/input/PointerInput.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

class ButtonDeluxe;
class PlayerAction;
class QuadcopterBehavior;
class StyledText;
struct PlayerAxisAction;

/// A button of the remote, and the glyph beside it that names its gamepad or keyboard input.
struct QuadcopterUIButton {
    Ref<ButtonDeluxe> _button;
    std::string _buttonID; ///< One of the remote's `BUTTON_` ids.
    Ref<StyledText> _controlSTM;
};

/// One layout of the remote's buttons, for the control schemes it lists.
struct QuadcopterUIButtonControlSet {
    std::vector<ControlScheme> _schemes;
    Ref<SceneObject> holder; ///< On while the layout is in use.
    std::vector<QuadcopterUIButton> uiButtons;
    bool _useAxisMovement = false; ///< Movement shows as the left stick.
    Ref<StyledText> _stmMovement;
    bool _useAxisTurnAndHeight = false; ///< Turning and height show as the right stick.
    Ref<StyledText> _stmTurnAndHeight;
};

/// The on-screen remote with which the player flies a drone in place of steering the hole. Its buttons, or the
/// gamepad's sticks, make a control vector of whole steps that it hands every physics step to the scene's `Direct`
/// drone. A `Direct` drone shows it when it starts; every scene load hides it. While it shows, the gamepad's stick is
/// not a cursor, and the keys press its buttons. Its quit button asks, and leaves for the credits, with the level that
/// is being played counted as done.
class NuvQuadcopterController final : public Component {
public:
    static constexpr const char* BUTTON_FORWARD = "forward";
    static constexpr const char* BUTTON_BACKWARD = "backward";
    static constexpr const char* BUTTON_LEFT = "left";
    static constexpr const char* BUTTON_RIGHT = "right";
    static constexpr const char* BUTTON_UP = "up";
    static constexpr const char* BUTTON_DOWN = "down";
    static constexpr const char* BUTTON_TURNLEFT = "turnleft";
    static constexpr const char* BUTTON_TURNRIGHT = "turnright";
    static constexpr const char* BUTTON_HONK = "honk";
    static constexpr const char* BUTTON_QUIT = "quit";

    Ref<QuadcopterBehavior> _quadcopter; ///< Bound when the remote is shown.
    Ref<SceneObject> _fakeQuadcopterUI;  ///< The little drone on the remote, turned as the real one is.
    bool _uiActive = false;
    Ref<SceneObject> uiHolder; ///< Everything of the remote on the screen.
    std::vector<QuadcopterUIButtonControlSet> _uiButtonControlSets;
    int _currentUIButtonSet = -1; ///< Index into the layouts; -1 for none.
    Vector3 _controlAxis{};       ///< x strafes right, y climbs, z flies forward; each is -1, 0 or 1.
    float _rotationAxis = 0;      ///< -1 turns left, 1 right.
    float _controlDecaySpeed = 3; ///< Per second.
    float gamepadThreshold = 0.03f;

    /// Takes the scene's last `Direct` drone when shown, and starts or stops the motor's sound.
    void SetUI(bool active, bool animate);
    bool GetUIActive() const { return _uiActive; }
    Ref<QuadcopterBehavior> GetQuadcopter() const { return _quadcopter; }

    /// The touch buttons, by id. Neither does anything under the gamepad.
    void OnHoldUIButton(std::string button);
    void OnReleaseUIButton(std::string button);
    void Honk() const;
    /// Asks whether to leave for the credits.
    void ShowPopUp() const;

    void UpdateCurrentUIButtons();
    /// Lets go of every held button and hides every layout.
    void ClearUIButtonSets();
    Ref<ButtonDeluxe> GetButtonByID(std::string_view id) const;
    /// As if the current layout's button were touched. Down and hold do nothing while a popup shows.
    void DirectButtonDown(std::string id) const;
    void DirectButtonHold(std::string id) const;
    void DirectButtonUp(std::string id) const;

    /// Mirrors a player action, or an axis of two, onto the remote's button of that id.
    void TestControlButton(const PlayerAction& action, std::string_view id);
    void TestControlButton(const PlayerAxisAction& axis, std::string_view id);
    /// The glyph tag of a player action's input; empty on phones.
    std::string GetMarkup(const PlayerAction& action) const;

    /// 1 or -1 beyond the dead zone, 0 within it.
    float CheckThresholdAxisValue(float val) const;
    /// Towards 0 at `_controlDecaySpeed`; 0 once within 0.02 of it.
    float ControlDecay(float f) const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void FindQuadcopter();
    void ReadGamepad();
    /// The keys press the remote's own buttons, which show it.
    void MirrorKeys();
    const QuadcopterUIButtonControlSet* CurrentSet() const;
    static bool UnderGamepad();
    static bool UnderKeys();
    static bool PopupShowing();

    Sound _loop;
};
