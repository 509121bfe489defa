/*
 * Implements the engine's scalar, vector, rotation and matrix helpers on top of GLM. Many of them
 * rest on a few guarded basics: `Normalized` returns zero or the identity where no direction
 * exists, and `AngleAxis` turns a zero axis into no rotation. The swinging functions for vectors
 * combine `Angle`, `SwingAxis` and `AngleAxis`, while those for quaternions go through
 * `SlerpUnclamped`.
 */
#include "platform/math/Math.h"

namespace {

/// Shorter vectors have no direction.
constexpr float TINY = 1e-5f;

/// The axis that swings one unit vector to another: as near to world up as can be, if they are opposite.
Vector3 SwingAxis(Vector3 from, Vector3 to) {
    // The cross product vanishes when the vectors are parallel or opposite. World up, flattened
    // against `from`, then serves, and `RIGHT` is left for when `from` is itself vertical.
    for (const Vector3& candidate : {Cross(from, to), ProjectOnPlane(Vec3::UP, from)})
        if (Length(candidate) > 10 * TINY)
            return Normalized(candidate);
    return Vec3::RIGHT;
}

} // namespace

int RoundToInt(float value) {
    // Converting a float outside the range of `int` is undefined, so the value is first held
    // within this limit, which also covers infinities.
    constexpr float LIMIT = 2e9f;
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(Clamp(value, -LIMIT, LIMIT)));
}

int FloorToInt(float value) {
    return RoundToInt(std::floor(value));
}

int CeilToInt(float value) {
    return RoundToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand: near 1000 it is about 0.001. Close to zero it
    // almost vanishes, so 0 and 1e-20 count as different.
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-30f});
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Repeat(float value, float length) {
    // Flooring makes negative values wrap upwards: -30 over 360 gives 330. The clamp catches
    // rounding that would slip past either end.
    return length <= 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // With length 2, a value of 3 is one past the turning point and gives 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float Distance(Vector2 a, Vector2 b) {
    return Length(a - b);
}

float Distance(Vector3 a, Vector3 b) {
    return Length(a - b);
}

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vector2 Normalized(Vector2 v) {
    return Vector2(Normalized(Vector3(v, 0)));
}

Vector3 Normalized(Vector3 v) {
    const float length = Length(v);
    return length > TINY && length < INFINITE ? v / length : Vec3::ZERO;
}

Vector2 ClampLength(Vector2 v, float maxLength) {
    return Vector2(ClampLength(Vector3(v, 0), maxLength));
}

Vector3 ClampLength(Vector3 v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    const float fromLength = Length(from), toLength = Length(to);
    // A vector too short to have a direction cannot be swung, so it is blended in a straight line.
    if (fromLength <= TINY || toLength <= TINY)
        return Lerp(from, to, t);
    const Vector3 start = from / fromLength;
    const Quaternion swing = AngleAxis(Angle(from, to) * Clamp01(t), SwingAxis(start, to / toLength));
    return swing * start * Lerp(fromLength, toLength, t);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero matters when `maxStep` is negative, as the division would otherwise be by
    // zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vector3 RotateTowards(Vector3 from, Vector3 to, float maxDegrees, float maxLengthChange) {
    const float fromLength = Length(from), toLength = Length(to);
    if (fromLength <= TINY || toLength <= TINY)
        return MoveTowards(from, to, maxLengthChange);
    const Vector3 start = from / fromLength;
    const Quaternion swing = AngleAxis(std::min(Angle(from, to), maxDegrees), SwingAxis(start, to / toLength));
    return swing * start * MoveTowards(fromLength, toLength, maxLengthChange);
}

Vector3 Project(Vector3 v, Vector3 onto) {
    const Vector3 direction = Normalized(onto);
    return direction * Dot(v, direction);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}

float Angle(Vector3 a, Vector3 b) {
    // `atan2` needs no unit vectors, since both terms carry the same product of lengths, and it
    // stays accurate near 0 and 180, where an arc cosine does not.
    const float sine = Length(Cross(a, b)), cosine = Dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RAD_TO_DEG;
}

Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, Vec3::UP) * AngleAxis(degrees.x, Vec3::RIGHT) * AngleAxis(degrees.z, Vec3::FORWARD);
}

Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

Vector3 EulerAngles(Quaternion rotation) {
    // Worked in doubles, because the terms compared near the vertical are tiny.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);

    glm::dvec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Roll is set to 0 and yaw takes the whole turn, read from the right axis, which is still well
    // defined here.
    if (level < 10 * TINY) // Looking straight up or down, yaw and roll are the same turn.
        radians = {radians.x, std::atan2(-right.z, right.x), 0};

    Vector3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) // Rounding noise around 0 must not read as 360.
        degrees[axis] = degrees[axis] < -10 * TINY ? degrees[axis] + 360 : std::max(0.0f, degrees[axis]);
    return degrees;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vec3::ZERO ? Quaternion() : glm::angleAxis(degrees * DEG_TO_RAD, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vec3::ZERO)
        return {};
    // In this left-handed space up cross forward points right. It is zero when the two are
    // parallel, and then any upright is given up and the shortest turn is used.
    const Vector3 right = Normalized(Cross(Normalized(up), forward));
    if (right == Vec3::ZERO)
        return FromToRotation(Vec3::FORWARD, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    return AngleAxis(Angle(from, to), SwingAxis(from, to));
}

Quaternion Inverse(Quaternion rotation) {
    // The conjugate is the inverse only of a unit quaternion.
    return glm::conjugate(rotation);
}

Quaternion Normalized(Quaternion rotation) {
    const float length = glm::length(rotation);
    return length > TINY && length < INFINITE ? rotation / length : Quaternion();
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so flipping the sign of `to` when the
    // dot product is negative blends along the shorter way.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return Normalized(glm::slerp(from, to, t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // Taking the absolute value of w measures the shorter turn, so the result is within 0..180.
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RAD_TO_DEG;
}

Matrix4 PoseMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Scaling the columns, which are the rotated axes, applies the scale before the rotation.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return Vector3(matrix * Vector4(point, 1));
}
