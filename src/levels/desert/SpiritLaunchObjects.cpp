/*
 * Pushes a swallowable that enters the trigger upwards, and answers with the spirit's throw clip
 * and a sound.
 */
#include "levels/desert/SpiritLaunchObjects.h"

#include "hole/FallState.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(SpiritLaunchObjects, FIELDS(launchSpeed, throwSpirit));

void SpiritLaunchObjects::OnTriggerEnter(Collider& other) {
    constexpr float SECONDS_TO_IDLE = 2;
    const Ref<FallState> fallState = other.Get<FallState>();
    // Whatever has no `FallState`, or is marked as a detail, gets no push, clip or sound.
    if (!fallState || fallState->detailObject)
        return;
    Log::Info("Spirit is trying to throw object");
    fallState->GetRigidbody()->AddForce(Vec3::UP * launchSpeed);

    Animation& animation = *throwSpirit->Get<Animation>();
    animation.Play("throw");
    // Queued, so the idle follows the throw instead of cutting it short, and blends in over 2
    // seconds.
    animation.CrossFadeQueued("idle", SECONDS_TO_IDLE);
    Audio::Play("Launch");
}
