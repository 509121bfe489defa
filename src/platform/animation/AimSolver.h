#pragma once

#include "platform/scene/Component.h"

/// Bends a chain of joints, after animation and the game's late updates, so that the last one points at a target.
class AimSolver final : public Component {
public:
    std::vector<Ref<SceneObject>> chain; ///< From the body outwards; the turn is shared among them. Empty for itself.
    Vector3 axis = Vec3::FORWARD;        ///< The direction, in the last joint, that points.
    float weight = 1;                    ///< 0..1.
    float maxAngle = 110;                ///< Degrees away from the animated pose.
    Ref<SceneObject> target;             ///< If set, it is aimed at in place of the target position.

    /// Nothing is turned until there is a target or this has been called.
    void SetTargetPosition(Vector3 position) { _targetPosition = position; }

private:
    /// A joint's local rotation before and after the last solve.
    struct Bend {
        Ref<SceneObject> joint;
        Quaternion before{}, after{};
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void Straighten();
    void AimAt(Vector3 point);

    std::optional<Vector3> _targetPosition;
    std::vector<Bend> _bends;
};
