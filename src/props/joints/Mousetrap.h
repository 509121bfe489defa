#pragma once

#include "platform/scene/Component.h"

/// A trap that anything but the ground sets off, the hole's rim included: it jumps, and flings its bait up.
class Mousetrap final : public Component {
public:
    Ref<SceneObject> lure; ///< A swallowable, forgotten once it is flung.
    Ref<SceneObject> lurePos;
    float springForce = 0; ///< The speed of the jump. The bait leaves over twice as fast.
    float torque = 0;      ///< Scales the trap's tumble.
    Ref<SceneObject> arm;  ///< Snaps half a turn about its z axis.
    float snapTime = 1;    ///< Seconds.

    void Spring();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnContactEnter(const Contact& contact) override;

    void FlingLure();
    bool IsSnapping() const { return _snapTimer >= 0 && _snapTimer < snapTime; }

    float _snapTimer = -1; ///< Below 0 until the first snap.
};
