/*
 * Runs the rush as one routine: music first, then after a delay the speed lines, the sound and the
 * cars together, then a wait until no car reports driving before all of it is wound down.
 * Collecting the balloon starts it, and the launch settings change at once instead of waiting for
 * the routine. The debug entry takes the same path after moving the camera.
 */
#include "levels/freeway/TrafficCarManager.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "hole/launch/AbilitiesManager.h"
#include "interface/effects/NuvOverlayManager.h"
#include "levels/freeway/TrafficCarSimple.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(TrafficCarManager, FIELDS(trafficCars, delay),
                   OPERATIONS(OnCollectHotAirBalloon, DebugDrive, GetAnyCarsDriving));

namespace {
constexpr const char* SFX_RUSH = "sfx_cars_rush";
constexpr int RUSH_SHOT = 3;
constexpr float RUSH_LINES = 0.4f, RUSH_LINES_TIME = 8, CALM_TIME = 1; ///< The speed lines' amount, and seconds.
} // namespace

void TrafficCarManager::OnCollectHotAirBalloon() {
    StartRoutine(RushRoutine());
    RM::abilitiesManager->SetLaunch(false, nullptr, true);
    RM::abilitiesManager->SetLaunchForceLocked(true);
}

void TrafficCarManager::DebugDrive() {
    if (!DebugControls::IsOn())
        return;
    RM::cameraManager->GoToCamera(RUSH_SHOT);
    OnCollectHotAirBalloon();
}

bool TrafficCarManager::GetAnyCarsDriving() const {
    // Empty entries count as not driving, so a list without a usable car ends the wait at once.
    return std::ranges::any_of(trafficCars, [](Ref<TrafficCarSimple> car) { return car && car->GetIsDriving(); });
}

Routine TrafficCarManager::RushRoutine() {
    RM::musicManager->SetMusic(MusicTrack::rushhour);
    RM::musicManager->StartMusic();
    co_await Seconds(delay);

    // The handle is kept because the lines take 8 seconds to come in: if the cars are gone after
    // 3, the remaining 5 would run against the one-second fade-out of the same overlay property.
    _lines = StartRoutine(RM::nuvOverlayManager->SetOverlayProperty(
        NuvOverlayManager::OverlayType::ActionLines, RUSH_LINES, RUSH_LINES_TIME, EaseType::EaseOutQuad));
    Audio::Play(SFX_RUSH);
    for (const Ref<TrafficCarSimple> car : trafficCars) {
        if (car)
            car->StartDrive();
        else
            Log::Error("{}: a lane car is missing", Owner().Path());
    }
    while (GetAnyCarsDriving())
        co_await NextFrame();

    Audio::Stop(SFX_RUSH);
    _lines.Stop(); // A short rush is over before its lines have finished coming in.
    StartRoutine(RM::nuvOverlayManager->SetOverlayProperty(NuvOverlayManager::OverlayType::ActionLines, 0, CALM_TIME,
                                                           EaseType::EaseOutQuad));
    RM::musicManager->StopMusic();
}
