/*
 * Steps two light masks each frame, then either waits for the watched things to fall or reacts to
 * the hole. Turning on happens once, when the last thing has dropped; from then on the flashlight
 * and the hole's distance decide the door, the inner light and the glow. The open and close steps
 * only set `targetRot`, and the door eases towards it afterwards. Being disabled or sinking
 * overrides all of this and leaves only the fade to black running.
 */
#include "levels/darkhouse/FridgeBehavior.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "levels/darkhouse/DarknessCat.h"
#include "levels/darkhouse/Flashlight.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(FridgeBehavior,
                   FIELDS(door, doorSpeed, openRot, closedRot, targetRot, distBeforeOpen, turnedOn,
                          mustFallBeforeEnabled, glowMask, lightPaneMask, disabled, playedCue),
                   OPERATIONS(Disable));

namespace {
constexpr float FALLEN_Y = -3;
constexpr float SINKING = 0.5f; ///< A fridge this far below where it stood is on its way down the hole.
constexpr float SQUEAK_VOLUME = 0.65f;

// With no flashlight registered this is false, so the fridge treats the hole as dark.
bool IsFlashlightOn() {
    return RM::flashlight && RM::flashlight->turnedOn;
}
} // namespace

void FridgeBehavior::OnStart() {
    targetRot = closedRot;
    // Sinking is measured from this height, so a fridge that starts at y 2 counts as sinking below
    // 1.5.
    _standingY = Owner().Position().y;
    glowMask.Set(false);
    lightPaneMask.Set(false);
    if (!door)
        Log::Warning("The fridge {} has no door", Owner().Name());
    if (std::ranges::count(mustFallBeforeEnabled, nullptr) > 0)
        Log::Warning("The fridge {} watches an empty entry, which it skips", Owner().Name());
}

void FridgeBehavior::OnUpdate() {
    if (DebugControls::Key(KeyCode::Alpha1))
        DropWatchedThings();
    // Stepped ahead of the early returns below, so that a fade to black still finishes on a fridge
    // that is disabled or sinking.
    lightPaneMask.Update();
    glowMask.Update();
    if (Owner().Position().y < _standingY - SINKING || disabled) {
        glowMask.Set(false);
        lightPaneMask.Set(false);
        return;
    }
    if (!turnedOn) {
        if (HaveWatchedThingsFallen())
            TurnOn();
        return;
    }
    FollowHole();
}

// Each thing keeps its x and z and is put at a y from -3 to -1. That is not yet below the
// threshold, so it still has to fall the rest of the way.
void FridgeBehavior::DropWatchedThings() {
    for (const Ref<SceneObject> thing : mustFallBeforeEnabled)
        if (thing)
            thing->SetPosition(WithY(thing->Position(), Random::Range(FALLEN_Y, -1)));
}

// An empty entry counts as fallen, and so does an empty list: a fridge that watches nothing comes
// on in its first update.
bool FridgeBehavior::HaveWatchedThingsFallen() const {
    return std::ranges::all_of(mustFallBeforeEnabled,
                               [](const Ref<SceneObject>& thing) { return !thing || thing->Position().y < FALLEN_Y; });
}

void FridgeBehavior::TurnOn() {
    turnedOn = true;
    Audio::Play("Click");
    glowMask.Set(true);
    if (const Ref<DarknessCat> cat = World::Find<DarknessCat>())
        cat->UnHide();
}

void FridgeBehavior::FollowHole() {
    const bool dark = !IsFlashlightOn();
    if (dark && Distance(RM::holePos, Owner().Position()) < distBeforeOpen)
        OpenDoor();
    else
        CloseDoor();
    glowMask.Set(dark);
    TurnDoor();
}

void FridgeBehavior::OpenDoor() {
    lightPaneMask.Set(true);
    // This runs every frame while the hole is near, so the squeak hangs on the change of target
    // and sounds once per opening.
    if (targetRot != openRot) {
        Audio::Play("Squeek", SQUEAK_VOLUME);
        targetRot = openRot;
    }
    if (!std::exchange(playedCue, true))
        Audio::Play("Conspiracy Cue");
}

void FridgeBehavior::CloseDoor() {
    lightPaneMask.Set(false);
    if (targetRot != closedRot) {
        Audio::Play("Squeek", SQUEAK_VOLUME);
        targetRot = closedRot;
    }
    // Only the light re-arms the cue. A hole that leaves and returns in the dark opens the door
    // with a squeak but no second cue.
    if (IsFlashlightOn())
        playedCue = false;
}

void FridgeBehavior::TurnDoor() {
    if (!door)
        return;
    const Vector3 angles = door->LocalEulerAngles();
    // Eases by a share of what remains: at speed 3 and a 0.02 s frame, 6% of the turn. The door's
    // own x and z angles are kept.
    door->SetLocalRotation(
        Lerp(door->LocalRotation(), Euler(angles.x, targetRot, angles.z), doorSpeed * Time::Delta()));
}
