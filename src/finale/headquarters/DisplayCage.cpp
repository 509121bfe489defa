/*
 * Holds a cage together by freezing its bars in two ways, with a shot number out of reach and with
 * kinematic bodies. OnStart gathers the bars into _bars, and BreakCage walks that same list once
 * to undo both holds and push the bars outward, then releases the held object.
 */
#include "finale/headquarters/DisplayCage.h"

#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(DisplayCage, FIELDS(heldFallState, barsHolder, barExplosionForce, barBreakSound),
                   OPERATIONS(BreakCage));

namespace {
constexpr int HELD_FOR_GOOD = 999; ///< Shots that no level has.
constexpr float EXPLOSION_RADIUS = 3;
} // namespace

void DisplayCage::OnStart() {
    if (!barsHolder) {
        Log::Error("{}: the cage has no bars", Owner().Path());
        return;
    }
    _bars = barsHolder->GetAllInChildren<FallState>();
    for (const Ref<FallState> bar : _bars) {
        bar->freezeUntilCamera = HELD_FOR_GOOD;
        if (const Ref<Rigidbody> body = bar->GetRigidbody())
            body->isKinematic = true;
    }
}

void DisplayCage::BreakCage() {
    if (std::exchange(_broken, true))
        return;
    // Without a bars holder this list is empty, so barsHolder isn't touched below, yet the sound
    // and the held object's release still happen.
    for (const Ref<FallState> bar : _bars) {
        if (!bar)
            continue;
        bar->freezeUntilCamera = 0;
        if (const Ref<Rigidbody> body = bar->GetRigidbody()) {
            // Comes before the push, since a kinematic body ignores forces.
            body->isKinematic = false;
            body->AddExplosionForce(barExplosionForce, barsHolder->Position(), EXPLOSION_RADIUS);
        }
    }
    if (!barBreakSound.empty())
        Audio::Play(barBreakSound);
    if (heldFallState)
        heldFallState->freezeUntilCamera = 0;
}
