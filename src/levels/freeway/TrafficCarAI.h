#pragma once

#include "platform/scene/Component.h"

/// A car that pulls forward into free space, along its left, and is shoved along its side while the hole touches its
/// trigger, until `unlockIfThisIsCollected` has gone down.
class TrafficCarAI final : public Component {
public:
    float driveForce = 5; ///< A force, each step it drives.
    bool checkToPullForward = false;
    Ref<SceneObject> unlockIfThisIsCollected;
    float rayCheckDist = 2; ///< How much free road it wants ahead before it pulls forward.

    /// Pushes along the car's left for one step.
    void Drive(float force) const;

private:
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;
};
