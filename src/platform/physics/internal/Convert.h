/*
 * Converts vectors, quaternions and poses between the engine's math types and Bullet's, and holds
 * the checks on range and sameness that go with them.
 */
#pragma once

#include "platform/math/Math.h"

#include <LinearMath/btTransform.h>

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vector3 position, Quaternion q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    // The engine's quaternion takes w first, while Bullet's takes it last.
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Positions and sizes beyond this take no part in the simulation.
inline constexpr float WORLD_LIMIT = 1e6f;

/// False for infinity and NaN too.
inline bool IsInWorld(Vector3 v) {
    return std::abs(v.x) < WORLD_LIMIT && std::abs(v.y) < WORLD_LIMIT && std::abs(v.z) < WORLD_LIMIT;
}

// Position and basis differences share one tolerance. Comparing bases makes a quaternion and its
// negative count as the same.
inline bool IsSamePose(const btTransform& a, const btTransform& b, float tolerance) {
    float difference = a.getOrigin().distance2(b.getOrigin());
    for (int row = 0; row < 3; ++row)
        difference += a.getBasis()[row].distance2(b.getBasis()[row]);
    return difference <= tolerance * tolerance;
}
