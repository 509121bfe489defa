#pragma once

/// How two touching surfaces' values become one. Where they disagree, the later rule of this list wins.
enum class Combine { Average, Minimum, Multiply, Maximum };

/// How a surface slides and bounces. A plain value: assign `{}` to a collider's material to clear it.
struct PhysicsMaterial {
    float dynamicFriction = 0.6f; ///< While sliding, 0..1 and beyond: 0 is ice.
    float staticFriction = 0.6f;  ///< At rest, likewise.
    float bounciness = 0;         ///< 0..1.
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;

    friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;
};

float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b, bool sliding);
float CombinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b);
