/*
 * Turns a hard contact into a particle effect, chosen by the other object's layer and sized by the
 * bounds of the colliders. The effects are played by `RM::particleManager`, and without it
 * contacts are ignored.
 */
#include "presentation/effects/RigidbodyImpactHandler.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Register.h"
#include "presentation/effects/ParticleManager.h"

REGISTER_COMPONENT(RigidbodyImpactHandler);

namespace {

constexpr float MIN_VELOCITY = 15; ///< A squared speed.
constexpr float GROUND_PARTICLE_VERTICAL_OFFSET = 0.125f;
constexpr float BOUND_SCALE_MODIFIER = 0.66f;

float EffectScale(const Collider& collider) {
    // The diagonal of the bounds times the root of 0.66: a cube of 1 unit gives sqrt(0.66 * 3) =
    // 1.41.
    return std::sqrt(BOUND_SCALE_MODIFIER * LengthSquared(collider.WorldBounds().Size()));
}

} // namespace

void RigidbodyImpactHandler::OnContactEnter(const Contact& contact) {
    // A squared speed of 15 is about 3.9 units a second.
    if (LengthSquared(contact.relativeVelocity) <= MIN_VELOCITY || !RM::particleManager)
        return;
    const Vector3 point = contact.points.front().point;
    const Ref<Collider> own = Get<Collider>();
    const float scale = EffectScale(own ? *own : contact.own);

    switch (contact.other.Owner().Layer()) {
    case Layer::Ground:
    case Layer::Hole: RM::particleManager->DustPuff(point + Vec3::UP * GROUND_PARTICLE_VERTICAL_OFFSET, scale); break;
    case Layer::Sky:
    case Layer::HoleBlocker: break;
    // The smaller of the two colliders sets the size, so a pebble that hits a wall makes a small
    // burst.
    default: RM::particleManager->Impact(point, std::min(scale, EffectScale(contact.other)));
    }
}
