/*
 * Watches the jack's height and, once it has dropped, plays the dump sound and triggers the
 * truck's fall animation. The load is not launched from there: the animation calls back at its own
 * moment, which starts the launch sequence and the rumble, and the sequence's callback launches
 * the hero frittle.
 */
#include "levels/freeway/TrafficTruckJack.h"

#include "core/RM.h"
#include "core/services/NuvRumbleManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"
#include "props/launchers/Launcher.h"

REGISTER_COMPONENT(TrafficTruckJack,
                   FIELDS(truckAnimator, jack, jackStartHeight, contentsLauncher, objectToLaunch, numToLaunch,
                          timeBetweenLaunch, launchForce, heroFrittle, _jackHasFallen),
                   OPERATIONS(OnJackFall, OnFallAnimationEvent, LaunchHeroFrittle));

namespace {
constexpr float FALLEN_DROP = 0.3f; ///< Below its start, the jack has given way.
constexpr const char* SFX_DUMP = "sfx_frittle_truck_dump";
constexpr const char* FALL_TRIGGER = "Fall";
} // namespace

void TrafficTruckJack::OnStart() {
    jackStartHeight = jack->Position().y;
}

void TrafficTruckJack::OnUpdate() {
    // A jack that starts at 1.2 counts as fallen below 0.9, so small jolts don't tip the truck.
    if (!_jackHasFallen && jack && jack->Position().y < jackStartHeight - FALLEN_DROP)
        OnJackFall();
}

void TrafficTruckJack::OnJackFall() {
    // Set before the routine starts, so the check in the update cannot fire a second time.
    _jackHasFallen = true;
    StartRoutine(FallRoutine());
}

Routine TrafficTruckJack::FallRoutine() {
    Log::Info("Jack Fall");
    Audio::PlayAt(SFX_DUMP, Owner().Position());
    truckAnimator->SetTrigger(FALL_TRIGGER);
    co_await NextFrame();
}

void TrafficTruckJack::OnFallAnimationEvent() {
    contentsLauncher->LaunchSequenceWithDuplicates(objectToLaunch, numToLaunch, timeBetweenLaunch, launchForce.x,
                                                   launchForce.y, [self = Ref(this)] { self->LaunchHeroFrittle(); });
    RM::nuvRumbleManager->Rumble_Impact();
}

void TrafficTruckJack::LaunchHeroFrittle() {
    contentsLauncher->Launch(heroFrittle, launchForce.x, launchForce.y);
}
