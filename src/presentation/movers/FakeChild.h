#pragma once

#include "platform/scene/Component.h"
#include "presentation/movers/PoseOffset.h"

/// Follows another object as its child would, without being one. It stays behind when that object is destroyed.
class FakeChild final : public Component {
public:
    enum class Type {
        Copy, ///< Keeps its offsets as they are in the world.
        True, ///< Swings and grows with the parent. It always follows position and rotation.
    };

    Ref<SceneObject> parent;
    Type _type = Type::Copy;
    bool usePosition = true, useRotation = true, useScale = true;

private:
    void OnStart() override;
    void OnUpdate() override;

    void KeepOffsets();
    void FollowAsChild();

    PoseOffset _offset;
    // In the parent's space.
    Vector3 _localPosition{};
    Quaternion _localRotation{};
    Vector3 _localScale = Vec3::ONE;
};
