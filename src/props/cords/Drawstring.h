#pragma once

#include "platform/scene/Component.h"

class SpringJoint;

enum class DrawstringState {
    Idle,     ///< The hole is away.
    Disabled, ///< Switched off by a script, until one sets another state.
    Active,   ///< The hole is within reach.
};

/// A pull cord. It is let out when the hole comes near, so that its handle can drop in: that is the pull.
class Drawstring final : public Component {
public:
    Ref<SceneObject> handle;
    Ref<SceneObject> handleAttachPoint; ///< Optional.
    Ref<SpringJoint> spring;
    DrawstringState state = DrawstringState::Idle;
    /// The cord's length in each state.
    float idleMaxY = 0, disabledMaxY = 0, activeMaxY = 0;
    float holeActivateRadius = 2; ///< From the handle.

    void SetState(DrawstringState newState);
    DrawstringState GetState() const { return state; }
    void SetDisabledMaxY(float length);
    void SetIdleMaxY(float length);

    /// Active, with its handle below the ground.
    bool IsPulled() const;
    Vector3 GetRopeAttachPoint() const;

private:
    void OnStart() override;
    void OnUpdate() override;
};
