/*
 * Stages two separate sequences around the hole and the carrot house. The breeding cutscene is
 * opened by one call and closed by another, with a flag between them so that a close without an
 * open does nothing. The earthquake is a routine that jolts the house, shakes it and then breaks
 * it. The fall states frozen in OnStart stay frozen until that last step releases them.
 */
#include "levels/bunnies/BunniesManager.h"

#include "core/RM.h"
#include "core/services/NuvRumbleManager.h"
#include "core/util/Extensions.h"
#include "core/util/Utils.h"
#include "hole/FallState.h"
#include "hole/HoleMovement.h"
#include "levels/bunnies/CheckForNumberOfBunnies.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/FracturedObject.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscenes/GameCutscene.h"

REGISTER_COMPONENT(BunniesManager,
                   FIELDS(orgyCutscene, orgyCutsceneHolder, holeCutscenePosition, carrotHouseHolder,
                          carrotHouseBreakParticles, carrotHouseFrac, carrotHouseAnimator, freezeFallStates,
                          setInactiveOnExplode, _onBreak),
                   OPERATIONS(StartEarthquake));

namespace {

constexpr float JUMP_TIME = 0.75f, TREMOR_TIME = 0.4f;
constexpr float JOLT_FORCE = 150, COLLAPSE_FORCE = 200; ///< On the camera.
constexpr float TREMOR_DISTANCE = 1.5f, TREMOR_FREQUENCY = 50;
constexpr float CHUNK_DRAG = 70, CHUNK_DRAG_TIME = 0.45f; ///< The chunks hang in the air for a moment.

} // namespace

void BunniesManager::OnStart() {
    _buns = World::Find<CheckForNumberOfBunnies>();
    for (const Ref<FallState> fallState : freezeFallStates)
        fallState->Freeze();
}

void BunniesManager::OnUpdate() {
    orgyCutsceneHolder->SetPosition(RM::holePos);
}

void BunniesManager::OnPlayOrgyCutscene() {
    // Raised before the cutscene plays, so that a completion reported from inside OnPlay would
    // still be accepted.
    _waitForOrgyComplete = true;
    orgyCutscene->OnPlay();
    RM::holeMovement->DisableMovement(true);
    RM::holeMovement->SetCurrentTarget(holeCutscenePosition->Position());
}

void BunniesManager::OnOrgySequenceComplete() {
    // At once: a frame later, stopping would hand back a hole that the next cutscene has already taken.
    if (!std::exchange(_waitForOrgyComplete, false))
        return;
    orgyCutscene->OnStop();
    // At headquarters the cutscene ends with the camera left where it is.
    if (_buns->behavior == CheckForNumberOfBunnies::LevelBehavior::Normal)
        RM::cameraManager->NextCamera();
}

void BunniesManager::StartEarthquake() {
    StartRoutine(EarthquakeRoutine());
}

// From the jolt to the collapse takes about 0.75 + 0.4 = 1.15 seconds, plus a frame or so.
Routine BunniesManager::EarthquakeRoutine() {
    RM::nuvRumbleManager->Rumble_ImpactSmall();
    Audio::Play("sfx_earthquake_jump");
    RM::cameraManager->ShakeDirectional(JOLT_FORCE, Vec3::DOWN);
    carrotHouseAnimator->SetTrigger("Earthquake");
    co_await Seconds(JUMP_TIME);

    carrotHouseAnimator->StopPlayback();
    co_await NextFrame();
    // Awaited to its end, so the house is back at rest before it breaks.
    co_await TremorRoutine();
    Collapse();
}

Routine BunniesManager::TremorRoutine() {
    // The shake works on the world position, so the house is detached first: no parent can then
    // move it meanwhile.
    carrotHouseHolder->SetParent(nullptr);
    carrotHouseBreakParticles->Play();
    RM::cameraManager->ShakeDirectional(JOLT_FORCE, Vec3::UP);
    Audio::Play("sfx_earthquake_tremor");
    RM::nuvRumbleManager->Rumble_Impact();

    const Vector3 rest = carrotHouseHolder->Position();
    for (float time = 0; time < TREMOR_TIME; time += Time::Delta()) {
        // Each offset is taken from the resting place and not from the last shaken one, so the
        // house cannot drift.
        const Vector3 shaken = Utils::GetShakeOffsetPosition(rest, TREMOR_DISTANCE, TREMOR_FREQUENCY);
        carrotHouseHolder->SetPosition(shaken);
        Log::Often("({:.1f}, {:.1f}, {:.1f})", shaken.x, shaken.y, shaken.z);
        co_await NextFrame();
    }
    // Without this the house would break wherever the last offset had left it.
    carrotHouseHolder->SetPosition(rest);
}

void BunniesManager::Collapse() {
    for (const Ref<SceneObject> object : setInactiveOnExplode)
        object->SetActive(false);
    RM::cameraManager->ShakeDirectional(COLLAPSE_FORCE, Vec3::DOWN);
    Audio::Play("Rock Break");
    RM::nuvRumbleManager->Rumble_ImpactHuge();

    for (const Ref<FallState> fallState : freezeFallStates)
        fallState->Unfreeze();
    // The chunks exist to be dragged once the house has collapsed, so the drag starts after it.
    // Nothing waits for the drag: the listeners of _onBreak run right after it is started.
    carrotHouseFrac->Collapse();
    StartRoutine(Extensions::ChunkDragSequence(carrotHouseFrac, CHUNK_DRAG, CHUNK_DRAG_TIME));
    _onBreak.Invoke();
}
