/*
 * Turns a fast enough contact into a break: sound, particles, and the end of the object. Contacts
 * count only after a delay from the start, but a direct call to `Break` skips that wait and the
 * speed test.
 */
#include "props/breakables/CoffeeMug.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Register.h"
#include "props/breakables/CleanupAfterSpawn.h"

REGISTER_COMPONENT(CoffeeMug,
                   FIELDS(groundBreakTolerance, breakTolerance, delayBeforeBreakable, breakParticles, breakSound),
                   OPERATIONS(SetBreakable, Break));

void CoffeeMug::OnStart() {
    breakParticles->looping = false;
    // Called by name, so `SetBreakable` must stay among the registered operations.
    CallAfter("SetBreakable", delayBeforeBreakable);
}

void CoffeeMug::OnContactEnter(const Contact& contact) {
    if (!_breakable || Owner().Position().y <= RM::holePos.y || Owner().Layer() == Layer::Fall)
        return;
    // At the default tolerances a knock at speed 7 breaks it on the ground but not against another
    // prop.
    const float tolerance = contact.other.Owner().Layer() == Layer::Ground ? groundBreakTolerance : breakTolerance;
    if (Length(contact.relativeVelocity) > tolerance)
        Break();
}

void CoffeeMug::Break() {
    constexpr float SHARD_SECONDS = 3;
    if (std::exchange(_broken, true))
        return;
    Audio::Play(breakSound);
    breakParticles->Play();
    // Detached so that the particles outlive the mug, which would take its children with it.
    breakParticles->Owner().SetParent(nullptr);
    breakParticles->Owner().Add<CleanupAfterSpawn>().SelfDestruct(SHARD_SECONDS);

    FallState& fallState = *Get<FallState>();
    fallState.RemoveShadow();
    fallState.shadowScale = 0;
    Owner().Destroy();
}
