#pragma once

#include "core/motion/SpringFloat.h"
#include "platform/scene/Component.h"

#include <vector>

/// Cartoon squash and stretch for a body's mesh: tall and thin when fast, a little flat at rest. The collider keeps
/// its shape.
class FauxSquashStretch final : public Component {
public:
    Ref<SceneObject> meshTransform; ///< A child of the body.
    Vector2 velocityRange{};        ///< The squared speeds at which the stretch begins and is full.
    float squashRatio = 1.35f;      ///< The largest stretch.
    SpringFloat squashSpring;
    float rotationSpeed = 40; ///< Rate at which the stretch's axis tilts, per second.
    float yOffset = 0;        ///< The mesh's height above the body's pivot.
    bool keepChildrenUpright = false;

private:
    struct UprightChild {
        Ref<SceneObject> object;
        Quaternion rotation{};
    };

    void OnStart() override;
    void OnUpdate() override;

    void TiltHolder(Vector3 velocity);
    void Stretch(Vector3 velocity);

    Ref<SceneObject> _squashHolder;
    Vector3 _meshStartScale = Vec3::ONE;
    std::vector<UprightChild> _contentChildren;
};
