#pragma once

#include "platform/scene/Component.h"

/// The base of everything in the world that can be pressed. The hole's input finds the buttons under the pointer and
/// calls them. A kind that overrides `OnLateUpdate` must call this one's, or its hover never ends.
class Button : public Component {
public:
    static constexpr float HOVER_COOLDOWN = 0.085f; ///< Real seconds that a hover outlasts the last `Hover`.

    /// Whether a touch may hold the button without having pressed it.
    virtual void SetAnyTouchCanHold(bool touch) { _anyTouchCanHold = touch; }
    virtual bool GetAnyTouchCanHold() { return _anyTouchCanHold; }

    /// The press.
    virtual void Do();
    /// Every frame while the press stays on the button.
    virtual bool Hold() { return false; }
    /// The release.
    virtual void Up() {}
    /// Every frame while the pointer is over the button.
    virtual void Hover();
    virtual void OnHoverStart() {}
    virtual void OnHoverEnd() {}

    bool GetIsHovering() const { return _isHovering; }

    void OnLateUpdate() override;

private:
    float _hoverCooldownTimer = 0;
    bool _isHovering = false;
    bool _anyTouchCanHold = false;
};
