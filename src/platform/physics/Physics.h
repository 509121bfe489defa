#pragma once

#include "platform/physics/Collider.h"

struct RayHit {
    Ref<Collider> collider;
    Vector3 point{};
    Vector3 normal{};
    float distance = 0; ///< That the ray, or the sphere's centre, travelled.
    int triangle = -1;  ///< Counted along the mesh's indices, for a `MeshCollider` that is not convex.
};

/// Whether a query sees triggers.
enum class Triggers { Hit, Ignore };

/// Questions to the physical world. They see colliders as they are now, even if just moved or while time stands still.
/// Casts skip colliders that they start inside, and find the nearest hit. Directions need not be of length 1.
namespace Physics {

inline constexpr Vector3 GRAVITY{0, -9.81f, 0};
inline constexpr int IGNORE_RAYCAST_LAYER = 2;
inline constexpr LayerMask DEFAULT_RAY_LAYERS = ~LayerMask::Of(IGNORE_RAYCAST_LAYER);

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = INFINITE, LayerMask layers = DEFAULT_RAY_LAYERS,
                              Triggers triggers = Triggers::Hit);
/// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE, LayerMask layers = DEFAULT_RAY_LAYERS,
                               Triggers triggers = Triggers::Hit);
std::optional<RayHit> Linecast(Vector3 from, Vector3 to, LayerMask layers = DEFAULT_RAY_LAYERS,
                               Triggers triggers = Triggers::Hit);
std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance = INFINITE,
                                 LayerMask layers = DEFAULT_RAY_LAYERS, Triggers triggers = Triggers::Hit);
std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask layers = LayerMask::All(),
                                         Triggers triggers = Triggers::Hit);

/// The two pass through each other until either is switched off.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

/// The layers that this one meets, by `content/layers.yaml`.
LayerMask LayersMetBy(int layer);

/// Simulates one step and makes its trigger and contact callbacks. The engine calls this.
void Step();

} // namespace Physics
