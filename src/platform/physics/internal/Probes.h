#pragma once

#include "platform/physics/Physics.h"

class Fixture;

/// Questions about the shape of one fixture, where it is now.
namespace Probes {

/// A radius of 0 makes it a ray. There is no hit if it starts inside. Of the rim, only rays see the floor.
std::optional<RayHit> Cast(const Fixture& fixture, const Ray& ray, float radius, float maxDistance);

bool OverlapsSphere(const Fixture& fixture, Vector3 center, float radius);
/// At least one of them must be convex.
bool Overlap(const Fixture& a, const Fixture& b);

} // namespace Probes
