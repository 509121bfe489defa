/*
 * Kicks a liked object that enters the trigger and pushes the creature the other way. The likes
 * are copied once at the start, so a later change of nature does not reach a `Push` that is
 * already running.
 */
#include "creatures/natures/Push.h"

#include "creatures/natures/AIController.h"
#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Push, FIELDS(soundLaunch, launchSpeed));

void Push::OnStart() {
    _likesTags = Get<AIController>()->GetLikesTags();
}

void Push::OnTriggerEnter(Collider& other) {
    constexpr float MAX_TORQUE = 1000, RECOIL_SHARE = 1 / 1.5f;

    const Ref<FallState> fallState = other.Get<FallState>();
    // The body to kick comes from the `FallState`, so objects without one are passed over.
    if (!fallState || fallState->detailObject || !IsLiked(other.Owner(), _likesTags))
        return;
    Rigidbody& kicked = *fallState->GetRigidbody();
    kicked.AddTorque(Vector3{Random::Value(), Random::Value(), Random::Value()} * MAX_TORQUE);
    const float aside = 0.5f * static_cast<float>(Random::RangeInt(-1, 1));
    kicked.AddForce((Owner().Right() * aside - Owner().Forward()) * launchSpeed);
    // The body belongs to the parent, which must exist and have one. A launch speed of 230 gives a
    // recoil of about 153.
    Owner().Parent()->Get<Rigidbody>()->AddForce(Owner().Forward() * (launchSpeed * RECOIL_SHARE));
    Audio::PlayAt(soundLaunch, Vec3::ZERO);
}
