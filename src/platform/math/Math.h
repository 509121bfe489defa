#pragma once

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees. GLM supplies the types and their operators;
// the functions here add the engine's rules (clamping, and no NaN from zero vectors), so prefer them to GLM's own.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat; ///< The identity by default. Its constructor takes w first.
using Matrix4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();

namespace Vec3 {
inline constexpr Vector3 ZERO{0, 0, 0}, ONE{1, 1, 1};
inline constexpr Vector3 RIGHT{1, 0, 0}, UP{0, 1, 0}, FORWARD{0, 0, 1};
inline constexpr Vector3 LEFT{-1, 0, 0}, DOWN{0, -1, 0}, BACK{0, 0, -1};
} // namespace Vec3

// Numbers

/// Unlike `std::clamp`, this takes bounds in the wrong order.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr int ClampInt(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// -1 or 1; zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the bounds, 0..1. They may descend; equal ones give 0.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Half goes to even.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
bool Approximately(float a, float b);
float MoveTowards(float from, float to, float maxStep);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);

// Vectors

inline float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float LengthSquared(Vector2 v) {
    return Dot(v, v);
}
inline float LengthSquared(Vector3 v) {
    return Dot(v, v);
}
inline float Length(Vector2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vector3 v) {
    return std::sqrt(Dot(v, v));
}
inline Vector3 WithY(Vector3 v, float y) {
    return {v.x, y, v.z};
}
float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);
bool IsFinite(Vector3 v);
/// Zero stays zero.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
Vector2 ClampLength(Vector2 v, float maxLength);
Vector3 ClampLength(Vector3 v, float maxLength);
Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t);
/// Swings the direction and blends the length. Opposite vectors swing about world up.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
Vector3 RotateTowards(Vector3 from, Vector3 to, float maxDegrees, float maxLengthChange);
Vector3 Project(Vector3 v, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
/// 0..180, and 0 if either is zero.
float Angle(Vector3 a, Vector3 b);

// Rotations

/// Applied z, then x, then y.
Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
/// Each in 0..360.
Vector3 EulerAngles(Quaternion rotation);
/// A zero axis gives the identity.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +z to `forward`. A zero `forward` gives the identity.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vec3::UP);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion rotation);
/// A zero or non-finite quaternion gives the identity.
Quaternion Normalized(Quaternion rotation);
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
float Angle(Quaternion a, Quaternion b);

// Matrices

/// Scales, then turns, then moves.
Matrix4 PoseMatrix(Vector3 position, Quaternion rotation, Vector3 scale);
Vector3 TransformPoint(const Matrix4& matrix, Vector3 point);
