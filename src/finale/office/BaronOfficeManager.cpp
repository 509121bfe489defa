/*
 * Runs the office scene in two halves. StartLightSequence plays the spotlights in order, waiting
 * at each until its frittle has fallen, then stops the hole, raises the cage and plays the reveal
 * cutscene. RevealRoom is a separate operation that opens the blinds, changes the music and
 * ambient light, and lights the monitors one after another. Both rely on OnStart having recorded
 * the light ranges, the cage's raised position, the blinds and the screen materials.
 */
#include "finale/office/BaronOfficeManager.h"

#include "core/RM.h"
#include "core/motion/SpringVector3.h"
#include "core/motion/VrinEasing.h"
#include "core/services/NuvRumbleManager.h"
#include "hole/HoleMovement.h"
#include "interface/hud/NuvGameUI.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/render/Light.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "presentation/light/LightManager.h"
#include "presentation/sound/MusicManager.h"

REGISTER_RECORD(BaronOfficeSpotlight, FIELDS(spotlight, frittle, onCompleteBTC));
REGISTER_RECORD(BaronOfficeMonitor, FIELDS(mainMonitor, extraMonitors, glow));
REGISTER_COMPONENT(BaronOfficeManager,
                   FIELDS(_lightManager, spotlights, lightSequenceStartDelay, blindsHolders, blindsOpenAngle, holeJail,
                          revealCutscene, monitors, lightDesk, lightSecretDoor, lightTrashPile, lightRaccoonConvo,
                          lightHoleJail),
                   OPERATIONS(StartLightSequence, RevealRoom, SetHoleJailAnimate, SetLightDesk, SetLightSecretDoor,
                              SetLightTrashPile, SetLightRaccoonConvo, SetLightHoleJail));

namespace {

constexpr float SPOT_SPRING_FREQUENCY = 14, SPOT_SPRING_DAMPING = 0.75f;
constexpr float DIM_TIME = 0.4f, REVEAL_LIGHT_TIME = 4;
constexpr float CUTSCENE_DELAY = 2;
constexpr Vector2 BLIND_TIME{0.35f, 0.44f};
constexpr Vector2 MAIN_SCREEN_VOLUME{0.6f, 0.8f}, EXTRA_SCREEN_VOLUME{0.3f, 0.6f};
constexpr int SCREEN_SLOT = 1;

/// The screen's own slot for its picture, or null with a complaint.
Ref<Material> ScreenMaterial(const Ref<Renderer>& screen) {
    if (!screen) {
        Log::Warning("An office monitor lists a screen that is missing; it is passed over.");
        return {};
    }
    // SCREEN_SLOT is 1, so a screen with a single material is turned away here before that slot is
    // read.
    if (screen->SlotCount() <= SCREEN_SLOT) {
        Log::Warning("The office screen {} has no second material, so it stays as it is.", screen->Owner().Name());
        return {};
    }
    return screen->GetMaterial(SCREEN_SLOT);
}

void SetAmount(const Ref<Material>& material, float t) {
    // Null is what ScreenMaterial returns for an unusable screen, so callers can pass its result
    // on unchecked.
    if (material)
        material->SetFloat("_Amount", t);
}

} // namespace

// The spotlight

void BaronOfficeSpotlight::Setup() {
    if (!spotlight) {
        Log::Warning("An office spotlight has no light; its frittle is followed in the dark.");
    } else {
        // Must be read before the first SetLight, which writes this value back to the light.
        _lightStartRange = spotlight->range;
        spotlight->SetEnabled(false);
    }
    if (frittle)
        frittle->SetActive(false);
    else
        Log::Warning("An office spotlight has no frittle; it ends as soon as it comes on.");
}

void BaronOfficeSpotlight::SetLight(bool on) {
    if (!spotlight)
        return;
    spotlight->range = _lightStartRange;
    spotlight->SetEnabled(on);
}

bool BaronOfficeSpotlight::FrittleCollected() const {
    // The comparison is strict: a frittle at -4 still holds the beam, one at -4.1 has been
    // collected.
    return !frittle || frittle->Position().y < FRITTLE_FALL_DISTANCE;
}

// The monitor

void BaronOfficeMonitor::Setup() {
    mainMonitorMat = ScreenMaterial(mainMonitor);
    // Emptied first, so that a repeated set-up does not list the screens twice.
    extraMonitorMats.clear();
    // An unusable screen is stored as null rather than left out, which keeps the indexes in step
    // with extraMonitors.
    for (const Ref<Renderer>& screen : extraMonitors)
        extraMonitorMats.push_back(ScreenMaterial(screen));
    glowMat = glow ? glow->GetMaterial() : Ref<Material>();
    SetAllAmounts(0);
}

void BaronOfficeMonitor::SetAllAmounts(float t) {
    SetMonitorAmount(t);
    for (int index = 0; index < static_cast<int>(extraMonitorMats.size()); ++index)
        SetExtraMonitorAmount(index, t);
}

void BaronOfficeMonitor::SetMonitorAmount(float t) {
    SetAmount(mainMonitorMat, t);
    // Only the alpha is replaced; the glow keeps the colour it was given.
    if (glowMat)
        glowMat->SetColor("_TintColor", glowMat->GetColor("_TintColor").WithAlpha(t));
}

void BaronOfficeMonitor::SetExtraMonitorAmount(int index, float t) {
    if (index >= 0 && index < static_cast<int>(extraMonitorMats.size()))
        SetAmount(extraMonitorMats[index], t);
}

// The office

void BaronOfficeManager::OnStart() {
    for (BaronOfficeSpotlight& spotlight : spotlights)
        spotlight.Setup();
    if (_lightManager)
        _lightManager->SetFog(LightManager::FogType::Office, false, 0);
    else
        Log::Warning("The office has no light manager: its fog and ambient light stay as they are.");

    blinds.clear();
    for (const Ref<SceneObject>& holder : blindsHolders)
        if (holder)
            for (const Ref<SceneObject>& blind : holder->Children())
                blinds.push_back(blind);

    if (holeJail) {
        // The position has to be taken before the cage is hidden, because SetHoleJail works out
        // the lowered place from it and then moves the cage there.
        _holeJailStartPos = holeJail->Position();
        SetHoleJail(false, false);
    }
    for (BaronOfficeMonitor& monitor : monitors)
        monitor.Setup();
}

void BaronOfficeManager::Switch(const Ref<Light>& light, std::string_view which, bool on) {
    if (light)
        light->SetEnabled(on);
    else
        Log::Warning("The office has no {} lamp to switch {}.", which, on ? "on" : "off");
}

void BaronOfficeManager::StartLightSequence() {
    // Calling this again during the sequence starts it over instead of running two at once.
    _sequence.Stop();
    _sequence = StartRoutine(LightSequenceRoutine());
}

Routine BaronOfficeManager::LightSequenceRoutine() {
    co_await Seconds(lightSequenceStartDelay);
    Log::Info("Light Sequence Start");
    // With three spotlights, index 2 is marked as the final one; with none, the cage follows
    // straight after the start delay. Each element is passed by reference to a routine that
    // suspends, so `spotlights` must not be resized while this runs.
    for (std::size_t index = 0; index < spotlights.size(); ++index)
        co_await PlaySpotlightRoutine(spotlights[index], index + 1 == spotlights.size());
    Log::Info("Light Sequence Complete");
    _jail = StartRoutine(HoleJailRoutine());
}

Routine BaronOfficeManager::PlaySpotlightRoutine(BaronOfficeSpotlight& spotlight, bool finalSpotlight) {
    spotlight.SetLight(true);
    Audio::Play("Spotlight On");
    if (!finalSpotlight && _lightManager)
        _lightManager->SetAmbientColor(LightManager::LightType::Dim, true, DIM_TIME);

    if (spotlight.frittle) {
        spotlight.frittle->SetActive(true);
        SpringVector3 aim(SPOT_SPRING_FREQUENCY, SPOT_SPRING_DAMPING);
        // The spring starts at rest on the frittle, so the beam does not sweep in from the origin.
        aim.CurrentPos = aim.TargetValue = WithY(spotlight.frittle->Position(), 0);
        // The condition is tested before each pass reads the position, so a frittle reference that
        // has become null ends the loop.
        for (bool first = true; !spotlight.FrittleCollected(); first = false) {
            if (!first)
                aim.Update();
            // The height is held at 0, so the beam stays aimed at floor level while the frittle
            // drops towards -4.
            aim.TargetValue = WithY(spotlight.frittle->Position(), 0);
            if (spotlight.spotlight)
                spotlight.spotlight->Owner().LookAt(aim.CurrentPos);
            co_await NextFrame();
        }
    }

    if (spotlight.onCompleteBTC)
        spotlight.onCompleteBTC->Do();
    // The last beam stays lit, and the cage follows without the pause that separates the others.
    if (finalSpotlight)
        co_return;
    spotlight.SetLight(false);
    Audio::Play("Spotlight Off");
    co_await Seconds(BaronOfficeSpotlight::ROUTINE_TIME_DELAY);
}

Routine BaronOfficeManager::HoleJailRoutine() {
    // Movement stops before the cage comes up around the hole.
    if (RM::holeMovement)
        RM::holeMovement->DisableMovement(true);
    SetHoleJail(true, true);
    if (RM::gameUI) {
        RM::gameUI->SetUIVisible(false);
        RM::gameUI->SetLockUI(true);
    }
    // The cage needs 0.75 s to rise, which leaves about 1.25 s before the cutscene.
    co_await Seconds(CUTSCENE_DELAY);
    if (revealCutscene)
        revealCutscene->OnPlay();
    else
        Log::Warning("The office has no reveal cutscene.");
}

void BaronOfficeManager::SetHoleJail(bool on, bool animate) {
    if (!holeJail)
        return;
    // A cage raised at height 2 waits at 1.25. Both ends come from the recorded position, not the
    // current one, so repeated calls do not make it drift.
    const Vector3 lowered = _holeJailStartPos - Vec3::UP * HOLE_JAIL_DROP;
    const Vector3 end = on ? _holeJailStartPos : lowered;
    if (!animate) {
        holeJail->SetPosition(end);
        holeJail->SetActive(on);
        return;
    }
    // It has to be visible while it moves in either direction; after sinking, the callback below
    // hides it.
    holeJail->SetActive(true);
    if (on) {
        Audio::Play("Metal Break");
        Audio::Play("Lab Door");
        if (RM::nuvRumbleManager)
            RM::nuvRumbleManager->Rumble_Impact();
        VrinEasing::EasePosition(holeJail, lowered, _holeJailStartPos, HOLE_JAIL_TIME, EaseType::EaseOutExpo);
    } else {
        // Sunk in the world, as it rose: a cage under a moved parent still ends beneath the hole.
        VrinEasing::EasePosition(holeJail, _holeJailStartPos, lowered, HOLE_JAIL_TIME, EaseType::EaseOutExpo,
                                 [jail = holeJail] {
                                     // The callback runs when the sinking ends and holds its own
                                     // reference, which is checked because the cage may be gone by
                                     // then.
                                     if (jail)
                                         jail->SetActive(false);
                                 });
    }
}

void BaronOfficeManager::RevealRoom() {
    SetBlinds(true, true);
    if (RM::musicManager) {
        RM::musicManager->SetMusic(MusicTrack::baron_full);
        RM::musicManager->StartMusic();
    }
    if (_lightManager)
        _lightManager->SetAmbientColor(LightManager::LightType::On, true, REVEAL_LIGHT_TIME);
    // An earlier run is ended first, otherwise two routines would write different amounts to the
    // same screens.
    _monitors.Stop();
    _monitors = StartRoutine(MonitorsRoutine());
}

void BaronOfficeManager::SetBlinds(bool open, bool animate) {
    const Quaternion goal = Euler(Vector3(open ? blindsOpenAngle : 0, 0, 0));
    // A turn that is still running would go on writing its old goal against the new one, even when
    // the blinds are now set without animation.
    for (RoutineHandle& turn : _blindTurns)
        turn.Stop();
    _blindTurns.clear();
    if (animate)
        Audio::Play("Blinds Open");
    for (const Ref<SceneObject>& blind : blinds) {
        if (!blind)
            continue;
        // Each blind draws its own time between 0.35 and 0.44 s, so they start together but do not
        // finish in step.
        if (animate)
            _blindTurns.push_back(
                VrinEasing::EaseLocalRotationTo(blind, goal, Random::Range(BLIND_TIME), EaseType::EaseOutExpo));
        else
            blind->SetLocalRotation(goal);
    }
}

Routine BaronOfficeManager::MonitorsRoutine() {
    // Waiting for each desk keeps them lighting in order. The routine holds a reference to the
    // element while suspended, so `monitors` must keep its size until the end.
    for (BaronOfficeMonitor& monitor : monitors)
        co_await TurnOnMonitorRoutine(monitor);
}

Routine BaronOfficeManager::TurnOnMonitorRoutine(BaronOfficeMonitor& monitor) {
    Audio::Play("Spotlight Off", Random::Range(MAIN_SCREEN_VOLUME));
    co_await RampRoutine([&monitor](float t) { monitor.SetMonitorAmount(t); });
    for (int index = 0; index < static_cast<int>(monitor.extraMonitorMats.size()); ++index) {
        // The pause comes before each extra screen, after the ramp of the one before it has ended.
        co_await Seconds(Random::Range(BaronOfficeMonitor::DELAY_MIN, BaronOfficeMonitor::DELAY_MAX));
        Audio::Play("Spotlight Off", Random::Range(EXTRA_SCREEN_VOLUME));
        co_await RampRoutine([&monitor, index](float t) { monitor.SetExtraMonitorAmount(index, t); });
    }
}

Routine BaronOfficeManager::RampRoutine(std::function<void(float)> apply) {
    // With frames of 0.02 s the ramp applies the eased values of 0, 0.4 and 0.8; at 0.06 s the
    // loop ends, and the call after it sets exactly 1.
    for (float timer = 0; timer < BaronOfficeMonitor::TURN_ON_TIME; timer += Time::Delta()) {
        apply(VrinEasing::EaseOutExpo(0, 1, timer / BaronOfficeMonitor::TURN_ON_TIME));
        co_await NextFrame();
    }
    // A frame longer than the whole ramp would otherwise leave the screen dark.
    apply(1);
}
