#pragma once

#include "platform/scene/Component.h"

class Spline;

/// Carries its object along a spline, whose custom values, where it has any, multiply the speed.
class FollowPath final : public Component {
public:
    enum class WrapMode { Clamp, Loop };
    enum class Orientation { Free, Path, LookAt };
    enum class LookAtType { Manual, Transform, Hole };

    Ref<Spline> path;
    float speed = 0;         ///< Per cent of the path a second.
    float startPosition = 0; ///< 0..1.
    bool moveOnAwake = false;
    WrapMode _wrapMode = WrapMode::Loop;
    float offsetHeight = 0; ///< Units above the path.
    Orientation orientationType = Orientation::Path;
    LookAtType lookAtType = LookAtType::Manual;
    Ref<SceneObject> lookAtTransform;
    Vector3 lookAtPosition{};

    void SetMoving(bool moving) { _isMoving = moving; }
    bool GetIsMoving() const { return _isMoving; }
    void SetLookAtTransform(Ref<SceneObject> target) { lookAtTransform = target; }
    void SetLookAtPosition(Vector3 point) { lookAtPosition = point; }
    bool GetOrientationLookAt() const { return orientationType == Orientation::LookAt; }
    bool GetLookAtTransform() const { return lookAtType == LookAtType::Transform; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Advance();
    Vector3 LookPoint() const;

    bool _isMoving = false;
    float _currentPos = 0;
};
