/*
 * Answers questions about footing and sight with physics queries, then compares the owner of the
 * hit collider with the object in question. Finding a target is left to the tag search in Utils,
 * which skips the asker, so the asker's own tag is tested first.
 */
#include "creatures/Behaviors.h"

#include "core/Globals.h"
#include "core/Layer.h"
#include "core/util/Utils.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace Behaviors {

bool IsGrounded(const SceneObject& object) {
    const Ray down{object.Position(), Vec3::DOWN};
    return Physics::Raycast(down, 1, ~LayerMask::Of(Layer::HoleTrigger), Triggers::Ignore).has_value();
}

bool IsGroundedSphereCast(const SceneObject& object) {
    constexpr LayerMask FOOTING =
        ~LayerMask::Of(Layer::Shadow, Layer::HUD, Layer::HoleTrigger, Layer::Hole, Layer::UI, Layer::NoCollision,
                       Layer::Lighting, Layer::HoleDriver, Layer::OnlyBlockHole);
    // Half the diagonal of the box, so wider than the collider: a unit cube gives about 0.87. The
    // ball starts with its lowest point at the pivot and travels one radius down.
    const float radius = Length(object.Get<Collider>()->WorldBounds().extents);
    const Ray down{object.Position() + Vec3::UP * radius, Vec3::DOWN};
    const std::optional<RayHit> hit = Physics::SphereCast(down, radius, radius, FOOTING, Triggers::Ignore);
    const bool hitItself = hit && &hit->collider->Owner() == &object;
    if (hitItself && Globals::debugMode)
        Log::Info("Hit myself");
    return hit && !hitItself;
}

bool TestLineOfSight(const SceneObject& source, const SceneObject& dest, LayerMask layers) {
    const std::optional<RayHit> hit = Physics::Linecast(source.Position(), dest.Position(), layers);
    if (!hit)
        return false;
    // The collider must sit on `dest` itself; one on a child counts as an obstacle.
    if (&hit->collider->Owner() == &dest)
        return true;
    Log::Info("Hit {}", hit->collider->Owner().Name());
    return false;
}

Ref<SceneObject> FindClosestTarget(SceneObject& object, std::string_view tag) {
    if (!tag.empty() && object.HasTag(tag))
        return object;
    return Utils::FindClosestTransformWithTag(object, tag);
}

} // namespace Behaviors
