/*
 * Counts collected rotors until the tornado starts, runs it to its end, and drives its camera and
 * ring effects. OnCollectRotor feeds the trail and leads to StartTornadoSequence, whose routine
 * switches the tornado on, waits on a count of destroyed scenery and switches it off again.
 * OnUpdate moves and scales the funnel alongside that routine; the two share _activated and
 * _numDestructables. Scenery pieces raise that count and read the activation through RM::tornado,
 * which OnStart sets. The pieces also keep the camera shaking, while TornadoFX stands apart and is
 * switched through its own operations.
 */
#include "finale/tornado/Tornado.h"

#include "core/RM.h"
#include "core/services/NuvAchievements.h"
#include "core/services/NuvRumbleManager.h"
#include "core/util/Extensions.h"
#include "core/util/Utils.h"
#include "finale/tornado/TornadoDestructable.h"
#include "finale/tornado/TornadoEffect.h"
#include "hole/HoleScale.h"
#include "interface/effects/NuvOverlayManager.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/math/Easing.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/forces/ForceManager.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/ColorOverlay.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cameraMotion/HandheldCamera.h"
#include "presentation/light/LightManager.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(Tornado,
                   FIELDS(camController, rotSpeed, mesh, force, forceGens, forceMasks, maxTornadoTime, dirtParticles,
                          musicName, preTornadoObject, duringTornadoObject, numRotorsRequired, gotoCam, onCompleteEvent,
                          tornadoEffect, ambientTrackAfterTornado, destructableStageOne, destructableStageTwo),
                   OPERATIONS(OnCollectRotor, StartTornadoSequence, ForceCompleteTornadoSequence));
REGISTER_COMPONENT(TornadoCameraController, FIELDS(holder, cam, rotSpring, frontBounds, backBTC, pingPongSpeed));
REGISTER_COMPONENT(TornadoFX, FIELDS(fxHolder, ringRenderers, particles, animateInTime, animateOutTime),
                   OPERATIONS(SetEffectsOn, SetEffectsOff));

namespace {

constexpr float MOST_TRAIL_BEFORE_START = 0.85f;
constexpr float FOLLOW_RATE = 20; ///< Per second, towards the hole.
constexpr float SCALE_RATE = 8;   ///< Per second, towards the funnel's goal scale.
constexpr float WIDTH_OF_HOLE = 0.75f;
constexpr float STAGE_ONE_FAILSAFE = 60;
constexpr float STAGE_TWO_FAILSAFE = 30;
constexpr float WHITE_CLEARS_SECONDS = 4;
constexpr float ACTION_LINES_IN = 1.5f;
constexpr float ACTION_LINES_OUT = 1;
constexpr float RUMBLE = 0.4f;

} // namespace

// The force manager is looked up on this same object and shared through RM. Without one the
// registrations are skipped and OnStart logs a warning.
void Tornado::OnCreate() {
    RM::forceManager = Get<ForceManager>();
    if (RM::forceManager) {
        const Ref<SceneObject> frame = force ? force : Ref<SceneObject>(&Owner());
        for (const Ref<ForceGenerator>& generator : forceGens)
            RM::forceManager->Register(generator, frame);
        for (const Ref<ForceMask>& mask : forceMasks)
            RM::forceManager->Register(mask, frame);
    }
    // Both objects keep their authored active state for one frame before Pre is applied. The
    // lambda takes the tornado as a parameter rather than capturing it, because a coroutine keeps
    // its parameters but not the captures of a temporary lambda.
    StartRoutine([](Tornado& self) -> Routine {
        co_await NextFrame();
        self.SetObjects(TornadoMode::Pre);
    }(*this));
}

void Tornado::OnStart() {
    if (mesh) {
        _maxScale = mesh->LocalScale();
        // Closed means no width at full height, so the funnel opens sideways instead of growing
        // out of the ground.
        _minScale = {0, _maxScale.y, 0};
        mesh->SetLocalScale(_minScale);
    }
    _targetScale = _minScale;
    RM::tornado = this;
    if (dirtParticles)
        dirtParticles->Stop();
    if (!RM::forceManager)
        Log::Warning("No Force Manager!");
    _destructables = World::FindAll<TornadoDestructable>();
    // Counted once, by the same flag that lets a piece report its destruction. A counting piece
    // created later would raise the count without raising the goal.
    _numDestructablesRequired = static_cast<int>(std::ranges::count_if(
        _destructables, [](const Ref<TornadoDestructable>& piece) { return piece->countTowardTotalDestructables; }));
}

// Runs in every state: the scaling at the end also closes the funnel after the tornado stops, and
// the width keeps up with the hole before it starts.
void Tornado::OnUpdate() {
    if (_activated) {
        _targetScale = _maxScale;
        // A share of the remaining distance is covered each frame: at 60 frames a second, 20 / 60,
        // or a third of it.
        Owner().SetPosition(Lerp(Owner().Position(), RM::holePos, Time::Delta() * FOLLOW_RATE));
        if (mesh)
            mesh->RotateLocal(AngleAxis(-rotSpeed, Vec3::UP));
        _timer += Time::Delta();
        // Forcing completion only fills the count; SequenceRoutine notices when it next resumes
        // and does the shutting down. Until then this may run again, which merely sets the same
        // value.
        if (_timer > maxTornadoTime) {
            Log::Info("Tornado ran out of time");
            ForceCompleteTornadoSequence();
        }
    } else {
        _targetScale = _minScale;
    }
    // The target above was copied before this update, so the funnel follows a change in the hole's
    // size one frame later.
    if (RM::holeScale)
        _maxScale.x = _maxScale.z = WIDTH_OF_HOLE * RM::holeScale->GetScale();
    if (mesh)
        mesh->SetLocalScale(Lerp(mesh->LocalScale(), _targetScale, Time::Delta() * SCALE_RATE));
}

void Tornado::OnCollectRotor() {
    // The trail has to be switched on before the amount is set, because its routine begins by
    // setting the amount to 0.
    if (_numRotors <= 0 && tornadoEffect)
        tornadoEffect->SetTrail(true);
    ++_numRotors;
    const float progress = static_cast<float>(_numRotors) / static_cast<float>(std::max(1, numRotorsRequired));
    // With the usual curve 1 - 2^(-10t) and four rotors required, the first gives about 0.82,
    // while the second would give 0.97 and is held at 0.85. The rest is kept for SetActivated,
    // which sets 1.
    if (tornadoEffect)
        tornadoEffect->SetAmount(
            std::min(MOST_TRAIL_BEFORE_START, Easing::Evaluate(EaseType::EaseOutExpo, std::min(progress, 1.0f))));
    if (_numRotors >= numRotorsRequired)
        StartTornadoSequence();
}

// Works once per tornado, since nothing sets _hasActivated back to false. Rotors beyond the
// required number therefore end here without effect.
void Tornado::StartTornadoSequence() {
    if (_hasActivated)
        return;
    _hasActivated = true; // Set here too, so that a second call in this frame cannot start another.
    StartRoutine(SequenceRoutine());
}

// May be called every frame once a failsafe has expired: pieces that are already down are skipped,
// so none is counted twice.
void Tornado::ForceDestruct(const std::vector<Ref<TornadoDestructable>>& stage) {
    for (const Ref<TornadoDestructable>& piece : stage)
        if (piece && !piece->GetDestructed())
            piece->TryForceDestruct();
}

// Stage one lasts until one counted piece is left, and stage two until none is. With five
// required, the first loop ends at four and the second at five. With one required, stage one is
// passed at once, and with none, both are. A forced completion falls through both loops in the
// same way, still calling the second stage's camera on its way to the ending.
Routine Tornado::SequenceRoutine() {
    float failsafeTime = STAGE_ONE_FAILSAFE;
    float failsafeTimer = 0;
    if (RM::nuvOverlayManager)
        RM::nuvOverlayManager->StartRoutine(RM::nuvOverlayManager->SetOverlayProperty(
            NuvOverlayManager::OverlayType::ActionLines, 1, ACTION_LINES_IN, EaseType::EaseOutQuad));
    if (RM::lightManager)
        RM::lightManager->SetFog(LightManager::FogType::TornadoAction, false, 0);
    if (RM::cameraManager)
        RM::cameraManager->GoToCamera(gotoCam);
    SetActivated(true);
    if (RM::nuvRumbleManager)
        RM::nuvRumbleManager->RumbleStartPriority(RUMBLE);

    while (_numDestructables < _numDestructablesRequired - 1) {
        // The failsafe breaks only the pieces listed for this stage. Their forced destruction
        // reports immediately, so the loop condition sees the new count on its next check.
        if (failsafeTimer > failsafeTime)
            ForceDestruct(destructableStageOne);
        failsafeTimer += Time::Delta();
        co_await NextFrame();
    }

    if (camController && camController->backBTC)
        camController->backBTC->Do();
    failsafeTime = STAGE_TWO_FAILSAFE;
    // Stage two gets its own full allowance, however long stage one took.
    failsafeTimer = 0;
    while (_numDestructables < _numDestructablesRequired) {
        if (failsafeTimer > failsafeTime)
            ForceDestruct(destructableStageTwo);
        failsafeTimer += Time::Delta();
        co_await NextFrame();
    }

    if (RM::nuvRumbleManager)
        RM::nuvRumbleManager->RumbleStopPriority();
    Audio::Play("sfx_earthquake_tremor");
    // Switched off before the event fires, so listeners already find GetActivated() false.
    SetActivated(false);
    onCompleteEvent.Invoke();
    if (RM::nuvOverlayManager)
        StartRoutine(RM::nuvOverlayManager->SetOverlayProperty(NuvOverlayManager::OverlayType::ActionLines, 0,
                                                               ACTION_LINES_OUT, EaseType::EaseOutQuad));
}

// Switching off is the victory path, not a neutral reset: it also flashes the screen, hides the
// hole and updates the achievement. Don't call it with false merely to pause the tornado.
void Tornado::SetActivated(bool state) {
    if (state) {
        _activated = true;
        _hasActivated = true;
        if (!musicName.empty() && !Audio::IsPlaying(musicName))
            Audio::PlayMusic(musicName);
        // Jumps straight to the hole, so the gradual following in OnUpdate doesn't have to cross
        // the distance from where the object was placed.
        Owner().SetPosition(RM::holePos);
        SetObjects(TornadoMode::During);
        for (const Ref<ForceGenerator>& generator : forceGens)
            if (generator)
                generator->SetEnabled(true);
        if (tornadoEffect) {
            // Restarts the trail and its sound, then lifts the amount past the cap that applied
            // while rotors were being collected.
            tornadoEffect->SetTrail(true);
            tornadoEffect->SetAmount(1);
        }
        // The time limit counts from activation, not from the first rotor.
        _timer = 0;
        if (dirtParticles)
            dirtParticles->Play();
        return;
    }
    _activated = false;
    for (const Ref<ForceGenerator>& generator : forceGens)
        if (generator)
            generator->SetEnabled(false);
    if (!musicName.empty())
        Audio::StopMusic();
    SetObjects(TornadoMode::Post);
    if (tornadoEffect)
        tornadoEffect->SetTrail(false);
    if (RM::musicManager) {
        RM::musicManager->StopAmbience();
        RM::musicManager->SetAmbient(ambientTrackAfterTornado);
    }
    ColorOverlay::Flash(Color::WHITE, WHITE_CLEARS_SECONDS);
    if (dirtParticles)
        dirtParticles->Stop();
    // The earthquake under the scenery is one shared loop; it must not outlast the tornado.
    Audio::Stop("sfx_earthquake_loop");
    if (RM::holeScale)
        RM::holeScale->Hide();
    NuvAchievements::UpdateAchievement("WIN_BOSS_FIGHT");
}

// Post turns both objects off, as it matches neither comparison. Values outside the enum leave
// them unchanged.
void Tornado::SetObjects(TornadoMode mode) {
    if (mode != TornadoMode::Pre && mode != TornadoMode::During && mode != TornadoMode::Post)
        return;
    if (preTornadoObject)
        preTornadoObject->SetActive(mode == TornadoMode::Pre);
    if (duringTornadoObject)
        duringTornadoObject->SetActive(mode == TornadoMode::During);
}

// The authored shake is remembered as full strength, because OnUpdate overwrites the camera's
// value every frame.
void TornadoCameraController::OnStart() {
    rotSpring.TargetValue = frontBounds.y;
    rotSpring.CurrentValue = 0;
    if (cam)
        _hhc = cam->Owner().Get<HandheldCamera>();
    if (_hhc)
        _hhcStartShakeAmount = _hhc->shakeAmount;
}

void TornadoCameraController::OnUpdate() {
    rotSpring.TargetValue = Lerp(frontBounds.x, frontBounds.y, Utils::GetSineValue(pingPongSpeed, true));
    rotSpring.Update();
    if (holder) {
        // Only the yaw is replaced; pitch and roll stay as they are on the holder.
        Vector3 angles = holder->EulerAngles();
        angles.y = rotSpring.CurrentValue;
        holder->SetEulerAngles(angles);
    }
    // Triggered pieces set this timer to 0.1 every frame, so the shake holds while any of them is
    // being worked on and fades by spring soon after the last one stops.
    _triggerTimer -= Time::Delta();
    _shakeSpring.TargetValue = _triggerTimer > 0 ? 1.0f : 0.0f;
    _shakeSpring.Update();
    // A spring can swing past its target, so the clamp keeps the shake between zero and the
    // authored amount.
    if (_hhc)
        _hhc->shakeAmount = Lerp(0.0f, _hhcStartShakeAmount, Clamp01(_shakeSpring.CurrentValue));
}

void TornadoFX::OnStart() {
    SetRingAmount(0);
    if (particles)
        particles->Stop();
    if (fxHolder)
        fxHolder->SetActive(false);
}

void TornadoFX::SetRingAmount(float t) {
    for (const Ref<Renderer>& ring : ringRenderers)
        if (ring)
            ring->GetMaterial()->SetFloat("_Amount", t);
}

void TornadoFX::SetEffects(bool on, bool animate) {
    if (animate) {
        // An earlier fade would keep writing the same ring amount, so it is stopped before the new
        // one starts.
        StopRoutines("SetEffectsRoutine");
        StartRoutine(SetEffectsRoutine(on));
    } else {
        if (fxHolder)
            fxHolder->SetActive(on);
        SetRingAmount(on ? 1.0f : 0.0f);
    }
    // Particles switch at once in both cases; only the rings and their holder wait for a fade.
    Extensions::SetPlaying(particles, on);
}

// The holder must be active during a fade in either direction, and is switched off only once a
// fade-out has finished. The curve does most of its work early: 0.5 s into a 5 s fade-out it gives
// 1 - 2^(-1), so the rings are already at 0.5.
Routine TornadoFX::SetEffectsRoutine(bool on) {
    if (fxHolder)
        fxHolder->SetActive(true);
    const float duration = on ? animateInTime : animateOutTime;
    const float from = on ? 0.0f : 1.0f, to = on ? 1.0f : 0.0f;
    SetRingAmount(from);
    for (float elapsed = 0; elapsed <= duration; elapsed += Time::Delta()) {
        SetRingAmount(LerpUnclamped(from, to, Easing::Evaluate(EaseType::EaseOutExpo, elapsed / duration)));
        co_await NextFrame();
    }
    // The last step of the loop usually falls short of the full duration, so the end value is set
    // exactly.
    SetRingAmount(to);
    if (!on && fxHolder)
        fxHolder->SetActive(false);
}
