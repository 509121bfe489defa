#pragma once

#include "platform/scene/Component.h"

#include <vector>

class Joint;
class Rigidbody;

/// Lets things loose, once, when the level reaches a given shot or passes it.
class SetPhysicsOnCameraMove final : public Component {
public:
    int activateOnCam = 0; ///< It acts once the camera reaches this shot, from 0.
    std::vector<Ref<Rigidbody>> makeKinematic, makeNotKinematic;
    Ref<SceneObject> setLayer; ///< Goes to `setLayerIndex`, with all that is active below it.
    int setLayerIndex = 0;     ///< A layer's number, as in content/layers.yaml.

    float activationDelay = 0; ///< Seconds before the joints go and collisions return.
    std::vector<Ref<Joint>> destroyJoints;
    std::vector<Ref<SceneObject>> ignoreCollisionsOnStart; ///< Two groups, for `IgnoreCollisions`.
    bool respectCollisionsOnCam = false;                   ///< The groups collide again.

    /// The two groups pass through each other from now on.
    void IgnoreCollisions();

private:
    void OnUpdate() override;

    void Activate();
    std::vector<Ref<Collider>> CollidersOfGroup(int group) const;
    Routine DestroyJointsRoutine();
    Routine RespectCollisionsRoutine();

    bool _activated = false;
};
