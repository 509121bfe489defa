/*
 * Takes things back out of the hole and throws them upwards. Remove gives up water first, if the
 * hole holds any, and otherwise takes the last entry of _contents. That object goes through
 * ReactToDeparture, LaunchObject places it above the hole, and LaunchRigidbody gives it its speed
 * a moment later. The particles also come from a delayed call, and it is that call which ends the
 * water.
 */
#include "hole/HoleContents.h"

#include "core/RM.h"
#include "core/level/Game.h"
#include "core/services/NuvRumbleManager.h"
#include "finale/tornado/Tornado.h"
#include "hole/FallState.h"
#include "hole/HoleTriggerTop.h"
#include "hole/launch/AbilitiesManager.h"
#include "hole/launch/HoleLaunchGear.h"
#include "hole/substances/HoleSubstanceManager.h"
#include "hole/substances/Water.h"
#include "interface/hud/NuvGameUI.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/camera/CameraManager.h"

namespace {

constexpr float LAUNCH_HEIGHT = 3; ///< Above the contents' own object.
constexpr float LAUNCH_SPEED = 16;
constexpr float PARTICLE_DELAY = 0.01f;
constexpr int DIRT_PER_LAUNCH = 15;

} // namespace

// Returns true only when an object was taken out and its departure handled; a blast of water
// returns false. Without launch the object leaves with the same bookkeeping but is not thrown, and
// bypass skips the ability check alone.
bool HoleContents::Remove(bool launch, bool bypass) {
    if (!bypass && !RM::abilitiesManager->launchUnlocked) {
        Log::Warning("Tried to launch without launch ability");
        return false;
    }
    if (_water) {
        // _water is not cleared here, because LaunchDirtParticles needs it to choose the water
        // effect.
        CallAfter("LaunchDirtParticles", PARTICLE_DELAY);
        RM::water->Blast();
        return false;
    }
    if (!CanLaunchNow()) {
        RM::launchGear->Shake();
        RM::nuvRumbleManager->Rumble_CatapultFail();
        return false;
    }

    RM::gameUI->OnHoleObjectLaunch();
    const bool holdsMore = _contents.size() > 1;
    // The object to launch next is the one below the top: of A, B and C, C leaves now and B is
    // passed on.
    RM::abilitiesManager->SetLaunch(holdsMore, holdsMore ? _contents[_contents.size() - 2] : nullptr, false);
    if (RM::tornado && RM::tornado->GetActivated())
        return false;

    RM::cameraManager->Shake();
    const Ref<SceneObject> object = _contents.back();
    _contents.pop_back();
    if (!object)
        return false;

    ReactToDeparture(*object);
    if (launch)
        LaunchObject(object);
    FallState& fallState = *object->Get<FallState>();
    ShrinkFor(fallState);
    if (fallState.winOnCollected)
        --RM::game->numCollected;
    fallState.SetInHole(false);
    fallState.OnLaunched();
    return true;
}

bool HoleContents::CanLaunchNow() const {
    return !_contents.empty() && RM::holeTriggerTop->GetLaunchValid() && !RM::cameraManager->GetMoving() &&
           RM::substanceManager->GetSubstance() != Substance::Cement;
}

void HoleContents::LaunchObject(Ref<SceneObject> object) {
    Tween::StopNamed("holemove");
    const FallState& fallState = *object->Get<FallState>();
    Rigidbody& body = *object->Get<Rigidbody>();
    body.SetVelocity(Vec3::ZERO);
    // Held still until LaunchRigidbody clears this and sets the speed.
    body.isKinematic = true;
    body.useGravity = true;

    if (fallState.launchVertically)
        Log::Info("launching vertically");
    const float yaw = fallState.launchWithRandomRotation ? Random::Range(0, 360) : 0;
    object->SetPosition(Owner().Position() + Owner().Up() * LAUNCH_HEIGHT);
    object->SetLocalEulerAngles({0, yaw, fallState.launchVertically ? 90 : 0});

    CallAfter("LaunchDirtParticles", PARTICLE_DELAY);
    Audio::Play("Launch");
    StartRoutine(LaunchRigidbody(body));
    Log::Info("Launched {}", object->Name());
    RM::nuvRumbleManager->Rumble_Catapult();
}

Routine HoleContents::LaunchRigidbody(Ref<Rigidbody> body) {
    co_await Seconds(0.001f);
    // The object can be destroyed during the wait.
    if (!body) {
        Log::Error("Tried launching a null rigidbody");
        co_return;
    }
    body->isKinematic = false;
    // A throwForceMod of 1.5 gives 16 * 1.5 = 24 along the hole's own up direction.
    body->SetVelocity(Owner().Up() * (LAUNCH_SPEED * body->Get<FallState>()->throwForceMod));
}

void HoleContents::LaunchDirtParticles() {
    // Read when the delay ends, not when the call was scheduled.
    if (!_water) {
        holeParticles.dirtParticles->Emit(DIRT_PER_LAUNCH);
        return;
    }
    if (holeParticles.waterParticles) {
        holeParticles.waterParticles->Owner().SetPosition(RM::holePos);
        holeParticles.waterParticles->Play();
    }
    SetWater(false);
}
