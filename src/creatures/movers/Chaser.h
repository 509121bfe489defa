#pragma once

#include "platform/scene/Component.h"

/// What `Chase` and `StarChildChase` share: once a second they look for a target, slide after it with hops, and
/// otherwise leave the creature to its `Wander`.
class Chaser : public Component {
public:
    bool chase = true;
    float bumpFrequency = 1.5f;     ///< Seconds between small hops.
    float lookFrequency = 0.1f;     ///< Seconds between turns to the target.
    float chaseSpeedMultiplier = 1; ///< Times the game's chase speed of 1.8 units a second.

    void CheckChase();
    void StartChase(Ref<SceneObject> newTarget);
    void CancelChase();
    void Jump() { Hop(1); }
    void Bump() { Hop(0.5f); }
    void LookAtTarget();
    Ref<SceneObject> GetTarget() const { return _target; }

    /// Anything, even a trigger, lies within 1 below the pivot.
    static bool IsGrounded(const SceneObject& creature);

protected:
    /// One frame's or step's worth.
    void SlideToTarget();

private:
    void OnStart() override;

    /// Empty if there is nothing to chase.
    virtual Ref<SceneObject> ChooseTarget() const = 0;
    /// Degrees between facing the target and how it stands.
    virtual float FacingOffset() const { return 0; }
    void Hop(float share);

    Ref<SceneObject> _target;
};
