/*
 * Tests a box by its centre and its reach along each plane's normal, so no corners are visited.
 */
#include "platform/render/Frustum.h"

bool Frustum::Intersects(const Bounds& bounds) const {
    return IsFinite(bounds.center) && IsFinite(bounds.extents) && std::ranges::all_of(planes, [&](const Plane& plane) {
               return plane.SignedDistance(bounds.center) + Dot(glm::abs(plane.normal), bounds.extents) >= 0;
           });
}
