/*
 * Moves the object along a spline each frame while _isMoving is set. Advance steps _currentPos, a
 * share of the path from 0 to 1; the object is then placed there and, depending on
 * orientationType, turned along the path, turned towards LookPoint or left as it is.
 */
#include "props/motion/FollowPath.h"

#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "platform/geometry/Spline.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(FollowPath,
                   FIELDS(path, speed, startPosition, moveOnAwake, _wrapMode, offsetHeight, orientationType, lookAtType,
                          lookAtTransform, lookAtPosition),
                   OPERATIONS(SetMoving, SetLookAtTransform));

namespace {
constexpr float PER_CENT = 0.01f;
constexpr float SMALLEST_SPEED_FACTOR = 0.01f; ///< A custom value up to this counts as none.
constexpr float HOLE_LOOK_HEIGHT = 1;
} // namespace

void FollowPath::OnStart() {
    _currentPos = startPosition;
    if (moveOnAwake)
        SetMoving(true);
}

void FollowPath::OnUpdate() {
    if (!_isMoving)
        return;
    Advance();
    // Placed before it is turned, since LookAt depends on where the object stands.
    Owner().SetPosition(path->PositionAt(_currentPos) + Vec3::UP * offsetHeight);
    if (orientationType == Orientation::Path)
        Owner().SetRotation(path->OrientationAt(_currentPos));
    else if (orientationType == Orientation::LookAt)
        Owner().LookAt(LookPoint());
}

void FollowPath::Advance() {
    const float custom = path->CustomValueAt(_currentPos);
    // A speed of 20 covers 20 * 0.01 = 0.2 of the path a second, so a full run takes 5 seconds; a
    // custom value of 2 halves that.
    _currentPos += speed * PER_CENT * (custom > SMALLEST_SPEED_FACTOR ? custom : 1) * Time::Delta();
    // A loop drops the excess, so 1.03 becomes 0. A negative speed loops from 0 back to 1.
    if (_wrapMode == WrapMode::Clamp)
        _currentPos = Clamp01(_currentPos);
    else if (_currentPos > 1)
        _currentPos = 0;
    else if (_currentPos < 0)
        _currentPos = 1;
}

Vector3 FollowPath::LookPoint() const {
    if (lookAtType == LookAtType::Transform)
        return lookAtTransform->Position();
    if (lookAtType == LookAtType::Manual)
        return lookAtPosition;
    // Without a hole, the level's opening position stands in, its y used as the world's z.
    if (RM::hole)
        return RM::holePos + Vec3::UP * HOLE_LOOK_HEIGHT;
    const Vector2 opening = RM::levelSettings->holeOpenPosition;
    return {opening.x, HOLE_LOOK_HEIGHT, opening.y};
}
