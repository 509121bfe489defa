/*
 * Drives the blinds from the hole's size. Each update lets the cord out with growth, unlocks it
 * once past `holeSizeBeforeRelease`, and then watches for a pull, which calls `Open`. Unlocking
 * also reveals the `DarknessCat`, and opening disables the fridge and moves the `Flashlight` on to
 * its final battery. `unlocked` and `isOpen` are never cleared here, so both steps happen once.
 */
#include "levels/darkhouse/DrawBlinds.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "core/level/LevelSettings.h"
#include "hole/HoleScale.h"
#include "levels/darkhouse/DarknessCat.h"
#include "levels/darkhouse/Flashlight.h"
#include "levels/darkhouse/FridgeBehavior.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "props/cords/Drawstring.h"

REGISTER_COMPONENT(DrawBlinds,
                   FIELDS(drawstring, lightShaftMask, blindsHintMask, lightShaft, isOpen, blindsHintTransform, hintDist,
                          unlocked, holeSizeBeforeRelease, onOpen),
                   OPERATIONS(TurnOffLight, SetLock));

namespace {
constexpr float SLACKEST_CORD = 2.3f; ///< Its length in the dark, once the hole has grown enough.
constexpr Vector3 UNLOCK_NUDGE{1, 0, 0};
} // namespace

void DrawBlinds::OnStart() {
    lightShaftMask.Set(false);
    if (drawstring)
        drawstring->SetState(DrawstringState::Disabled);
    else
        Log::Warning("The blinds {} have no drawstring", Owner().Name());
    for (const Ref<SceneObject> shaft : lightShaft)
        if (shaft)
            shaft->SetActive(true);
}

void DrawBlinds::OnUpdate() {
    // The debug key only opens and lights the blinds: the fridge, the flashlight and `onOpen` are
    // left alone.
    if (DebugControls::Key(KeyCode::Alpha2) && !isOpen) {
        isOpen = true;
        lightShaftMask.Set(true);
        if (drawstring)
            drawstring->SetState(DrawstringState::Disabled);
    }
    if (drawstring)
        LetOutCord();
    if (!unlocked && RM::holeScale && RM::holeScale->GetScale() > holeSizeBeforeRelease)
        Unlock();
    UpdateHint();
    if (!isOpen && drawstring)
        WatchCord();
    lightShaftMask.Update();
}

// Growth counts from the level's start scale. With a start of 0.5 and a threshold of 1.1, a hole
// of 1.05 has grown 0.55, half the threshold, and the cord's limit is 1.15. A threshold of zero
// gives the full length without dividing.
void DrawBlinds::LetOutCord() const {
    const float start = RM::levelSettings ? RM::levelSettings->holeStartScale : 0;
    const float grown = RM::holeScale ? RM::holeScale->GetScale() - start : 0;
    const float share = holeSizeBeforeRelease > 0 ? Clamp01(grown / holeSizeBeforeRelease) : 1;
    drawstring->SetDisabledMaxY(Lerp(0.0f, SLACKEST_CORD, share));
}

void DrawBlinds::Unlock() {
    unlocked = true;
    if (drawstring && drawstring->handle)
        if (const Ref<Rigidbody> body = drawstring->handle->Get<Rigidbody>())
            body->AddForce(UNLOCK_NUDGE, ForceMode::VelocityChange);
    if (const Ref<DarknessCat> cat = World::Find<DarknessCat>())
        cat->Reveal();
}

void DrawBlinds::UpdateHint() {
    blindsHintMask.Update();
    // Without a hint transform the mask is kept off.
    blindsHintMask.Set(blindsHintTransform && Distance(RM::holePos, blindsHintTransform->Position()) < hintDist);
}

void DrawBlinds::WatchCord() {
    // `OnStart` disables the cord, and this frees it after the unlock. The caller stops coming
    // here once `isOpen` is set, so the state that `Open` sets is not undone.
    if (drawstring->GetState() == DrawstringState::Disabled && unlocked)
        drawstring->SetState(DrawstringState::Idle);
    if (drawstring->IsPulled())
        Open();
}

void DrawBlinds::Open() {
    if (const Ref<FridgeBehavior> fridge = World::Find<FridgeBehavior>())
        fridge->Disable();
    isOpen = true;
    lightShaftMask.Set(true);
    drawstring->SetState(DrawstringState::Disabled);
    // The order matters. Respawning is disabled before the final battery is placed, so when the
    // flashlight notices that it is out, it follows its final branch and no ordinary respawn can
    // move that battery from its place.
    if (const Ref<Flashlight> flashlight = RM::flashlight) {
        flashlight->turnedOn = false;
        flashlight->DisableBatteryRespawning();
        flashlight->SpawnFinalBattery();
    }
    Audio::Play("Tick");
    Audio::Play("Blinds Open");
    onOpen.Invoke();
}
