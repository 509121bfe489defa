/*
 * Takes back listed things that are thrown up through its trigger. `OnTriggerEnter` filters what
 * enters, and `TakeHome` records it in `_returned`, pays the hole, starts the rise and updates the
 * tally. The size of `_returned` against that of `returns` decides completion, so each entry of
 * `returns` must be set and distinct for the shaft to complete.
 */
#include "levels/catapult/ReturnShaft.h"

#include "core/RM.h"
#include "core/level/Game.h"
#include "hole/FallState.h"
#include "hole/HoleScale.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "platform/text/StyledText.h"
#include "presentation/camera/CameraManager.h"

#include <algorithm>

REGISTER_COMPONENT(ReturnShaft,
                   FIELDS(returns, goToCamera, winOnComplete, onReturn, eventOnComplete, tally, riseSpeed, riseTime));

void ReturnShaft::OnCreate() {
    for (const Ref<FallState> thing : returns) {
        if (!thing)
            continue;
        thing->SetDetailObject(false);
        thing->winOnCollected = false;
    }
}

void ReturnShaft::OnStart() {
    ShowTally();
}

// Compares by address, and refuses what is already in `_returned`, so a second collider of the
// same body cannot be paid for twice.
bool ReturnShaft::Takes(const FallState& thing) const {
    const auto listed = [&](const Ref<FallState>& entry) { return entry && entry.Get() == &thing; };
    return std::ranges::any_of(returns, listed) && std::ranges::none_of(_returned, listed);
}

void ReturnShaft::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    const Ref<FallState> thing = body ? body->Get<FallState>() : nullptr;
    // Only on its way up from a throw: one that falls past the mouth, or lies in the hole, is not going home.
    if (!thing || !Takes(*thing) || thing->GetInHole() || body->isKinematic || body->Velocity().y <= 0)
        return;
    TakeHome(*thing);
}

void ReturnShaft::TakeHome(FallState& thing) {
    // Recorded first, because `Takes`, the tally and `GetComplete` below all read this list.
    _returned.emplace_back(thing);
    thing.Freeze();
    thing.SetColliders(false);
    thing.RemoveShadow();
    // Returns are paid by the item, as swallowing is: the throw took back the growth that swallowing gave.
    if (!thing.dontScaleHole)
        RM::holeScale->ChangeScale(HoleScale::ScaleAction::up, thing.scaleModifier);
    Audio::Play("Return Home");
    StartRoutine(RiseRoutine(thing.Owner()));
    ShowTally();
    onReturn.Invoke();
    // Comes after `onReturn`, so the last return is announced before the completion that it
    // causes.
    if (GetComplete())
        Complete();
}

void ReturnShaft::Complete() {
    if (goToCamera && *goToCamera >= 0)
        RM::cameraManager->GoToCamera(*goToCamera);
    eventOnComplete.Invoke();
    // This shaft is complete by now and does not hold itself back. With two shafts that ask for
    // the win, the first to finish finds the other waiting, and the second calls `OnWin`.
    const auto waiting = [](Ref<ReturnShaft> shaft) { return shaft->winOnComplete && !shaft->GetComplete(); };
    if (winOnComplete && std::ranges::none_of(World::FindAll<ReturnShaft>(), waiting))
        RM::game->OnWin();
}

void ReturnShaft::ShowTally() {
    if (tally)
        tally->SetText(fmt::format("{}/{}", GetReturned(), returns.size()));
}

Routine ReturnShaft::RiseRoutine(Ref<SceneObject> thing) {
    const Vector3 scale = thing->LocalScale();
    // With the defaults, a thing is at three quarters of its scale after 0.3 seconds and has risen
    // about 9.6 units by the end. A `riseTime` of zero skips the loop, and with it the division.
    for (float time = 0; time < riseTime; time += Time::Delta()) {
        thing->Translate(Vec3::UP * (riseSpeed * Time::Delta()));
        thing->SetLocalScale(scale * (1 - time / riseTime));
        co_await NextFrame();
    }
    thing->SetActive(false);
}
