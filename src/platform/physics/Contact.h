#pragma once

#include "platform/physics/Collider.h"

#include <span>

struct ContactPoint {
    Vector3 point{};
    Vector3 normal{}; ///< Points away from the other collider.
};

/// Two solid colliders touching, as one of them sees it. The components on that collider's object are told, and those
/// on its body's. It is valid only during the callback.
struct Contact {
    Collider& own;
    Collider& other;
    std::span<const ContactPoint> points; ///< At least one, the deepest first; none on exit.
    Vector3 normal{};                     ///< Of the first point.
    Vector3 impulse{};                    ///< Given to our side in this step.
    Vector3 relativeVelocity{};           ///< The other's less our own, from before they pushed each other.
};
