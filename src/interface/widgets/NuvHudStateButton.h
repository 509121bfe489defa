#pragma once

#include "platform/scene/Component.h"

class Animator;
class ButtonDeluxe;
class StyledText;

/// A tab at the bottom of the screen, which sinks or rises to show its state.
class NuvHudStateButton final : public Component {
public:
    enum class State { Hidden, Disabled, Unread, Read };

    Ref<SceneObject> buttonHolder; ///< What slides.
    float _transitionTime = 0.2f;  ///< Unscaled seconds.
    Ref<ButtonDeluxe> _button;
    Ref<StyledText> textMesh; ///< Optional. Shows the three texts below as they stand.
    std::string disabledText, unreadText, readText;
    Ref<Animator> anim; ///< Optional. Gets the triggers "OnRead" and "OnUnread".

    /// `force` puts the tab in place at once.
    void SetState(State newState, bool force);

private:
    void OnStart() override;
    void ShowText(const std::string& text);
    void SetUnread(bool unread);
    void SlideTo(State state, bool force);

    std::optional<Vector3> _startPosition; ///< Taken at the first change of state.
    RoutineHandle _slide;
};
