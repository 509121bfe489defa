/*
 * Turns `gas` and `turnDir` into forces, wheel steering, sound and smoke for a two-wheeled body.
 * Each physics step reads the speed, drives, leans, then either holds the scooter to the road or,
 * at the hole, lets it fall. `Drive` and `Turn` hand back the stability and steering goal that the
 * rest of the step applies. The payload stays inert from the start until `DropPayload` releases
 * it, which `HoldToRoad` or outside code may ask for. The honk timer runs apart from this, in the
 * frame update.
 */
#include "levels/freeway/Scooter.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "hole/FallState.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/colliders/WheelCollider.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/scene/Register.h"
#include "props/flight/HoverStabilizer.h"

REGISTER_COMPONENT(Scooter,
                   FIELDS(speed, frontWheel, backWheel, frontWheelCollider, backWheelCollider, centerOfMass,
                          steeringCase, wheelCase, stabilizer, smokePuffs, smokePuffsRate, turningAngle, turnTorque,
                          keepDownForce, accCurve, motorSoundMod, honks, honkTimer, honkTimeRange, noIdleSound,
                          scooterBoxHinge, characterAnimator, _rigidbody, gas, turnDir, payload, payloadDropped),
                   OPERATIONS(Honk, DropPayload));

namespace {

constexpr const char* SFX_MOTOR = "Motor";
constexpr const char* SFX_IDLE = "Motor Idle";
constexpr const char* SFX_HONK = "Honk";
constexpr const char* SFX_HONK_FAR = "Honk Far";
constexpr const char* SFX_DROP = "Metal Break";
constexpr const char* HONK_STATE = "Honk";

// As speeds these are about 2.8 and 4.5 units a second.
constexpr float ACC_RANGE = 8, SOUND_SPEED_RANGE = 20; ///< Squared speeds.
constexpr float SILENT_HEIGHT = -3, HONK_LOWEST = -2;
constexpr float MOTOR_VOLUME = 0.4f, MOTOR_PITCH = 0.2f, IDLE_VOLUME = 0.2f;
constexpr float FAR_HONK_WAIT = 2.5f; ///< Times the usual wait, while the level is not being played.
constexpr float DRIVING_STABILITY = 2, COASTING_STABILITY = 0.6f;
constexpr float MOST_STEER = 45; ///< Degrees.
constexpr float HOLE_REACH = 1.9f;
constexpr float PAYLOAD_DROP_HEIGHT = 0.7f;
constexpr float FRONT_LIFT = 60, BACK_LIFT = 120;
constexpr float STEER_RATE = 4;  ///< Per second.
constexpr float CRATE_OPEN = 75; ///< Degrees.
constexpr float PAYLOAD_POP = 1; ///< An impulse.

Sound StartLoop(const char* cue, Vector3 at) {
    Sound sound = Audio::PlayAt(cue, at);
    if (!sound)
        Log::Warning("Uh no sound");
    return sound;
}

/// Carried in the crate, a thing neither collides, nor can be swallowed, nor falls.
void HoldInCrate(SceneObject& thing, bool held) {
    // Each part is optional, and calling with `held` false undoes the same three settings.
    if (const Ref<Collider> collider = thing.Get<Collider>())
        collider->SetEnabled(!held);
    if (const Ref<FallState> fallState = thing.Get<FallState>())
        fallState->SetEnabled(!held);
    if (const Ref<Rigidbody> body = thing.Get<Rigidbody>())
        body->isKinematic = held;
}

} // namespace

void Scooter::OnStart() {
    // Kept here because `OnPhysicsStep` overwrites the emitter's rate with a share of this one.
    if (smokePuffs)
        smokePuffsRate = smokePuffs->rate;
    if (!_rigidbody)
        _rigidbody = Get<Rigidbody>();
    if (centerOfMass)
        _rigidbody->centerOfMass = centerOfMass->LocalPosition();
    _motorSound = StartLoop(SFX_MOTOR, Owner().Position());
    _motorIdleSound = StartLoop(SFX_IDLE, Owner().Position());
    // Both wheels must be set and carry a `WheelCollider`: the physics step uses them without a
    // test.
    frontWheelCollider = frontWheel->Get<WheelCollider>();
    backWheelCollider = backWheel->Get<WheelCollider>();
    for (const Ref<SceneObject> thing : payload)
        if (thing)
            HoldInCrate(*thing, true);
    // The lid's upper limit stays at 0 until `DropPayload` raises it to `CRATE_OPEN`.
    if (scooterBoxHinge) {
        scooterBoxHinge->useLimits = true;
        scooterBoxHinge->maxAngle = 0;
    }
    honkTimer = FIRST_HONK;
}

float Scooter::GetAcc() const {
    // At a speed of 2 this is 4 / 8 = 0.5. At rest it is 0, so `accCurve` must be above 0 there
    // for the scooter to set off under its own drive.
    return InverseLerp(0, ACC_RANGE, LengthSquared(_rigidbody->Velocity()));
}

void Scooter::OnUpdate() {
    // Once it has sunk this far the timer stands still as well, so no honk is saved up.
    if (!honks || Owner().Position().y <= HONK_LOWEST)
        return;
    if (honkTimer < 0)
        Honk();
    else
        honkTimer -= Time::Delta();
}

void Scooter::Honk() {
    if (characterAnimator)
        characterAnimator->Play(HONK_STATE);
    if (RM::levelSettings && RM::levelSettings->GetIsPlaying()) {
        Audio::PlayAt(SFX_HONK, Owner().Position());
        honkTimer = Random::Range(honkTimeRange);
    } else {
        Audio::PlayAt(SFX_HONK_FAR, Owner().Position());
        // A draw of 4 seconds becomes a wait of 10.
        honkTimer = FAR_HONK_WAIT * Random::Range(honkTimeRange);
    }
}

void Scooter::OnPhysicsStep() {
    const float acceleration = accCurve.Evaluate(GetAcc());
    if (smokePuffs)
        smokePuffs->SetRate(smokePuffsRate * acceleration);
    UpdateSound();
    const float stability = Drive(acceleration);
    const float steerGoal = Turn();
    HoldToRoad(stability);
    // Closes a share of the remaining gap each step: with steps of 0.02 seconds that is 8%, so the
    // steering slows as it nears its goal.
    frontWheelCollider->steerAngle = Lerp(frontWheelCollider->steerAngle, steerGoal, Time::Delta() * STEER_RATE);
    for (const Ref<SceneObject> turned : {wheelCase, steeringCase})
        if (turned)
            turned->SetLocalRotation(frontWheel->LocalRotation());
}

void Scooter::UpdateSound() {
    // Halfway down, at a height of -1.5, the motor keeps half its volume.
    motorSoundMod = InverseLerp(SILENT_HEIGHT, 0, Owner().Position().y);
    if (!_motorSound || !_motorIdleSound)
        return;
    const float t = InverseLerp(0, SOUND_SPEED_RANGE, LengthSquared(_rigidbody->Velocity()));
    float motorVolume = t;
    // Standing still, the motor plays at volume 0.4 and pitch 0.2; at a squared speed of 10, t is
    // 0.5 and they become 0.9 and 0.7. A kinematic body keeps its last pitch, and its volume
    // follows the speed alone.
    if (!_rigidbody->isKinematic) {
        motorVolume = t + MOTOR_VOLUME;
        _motorSound.SetPitch(t + MOTOR_PITCH);
    }
    // The idle sound runs the other way: its goal is 0.2 at rest and 0 at full speed, approached
    // gradually.
    _motorIdleSound.SetVolume(noIdleSound ? 0 : Lerp(_motorIdleSound.Volume(), (1 - t) * IDLE_VOLUME, Time::Delta()));
    _motorSound.SetVolume(std::clamp(motorVolume * motorSoundMod, 0.0f, 1.0f));
    _motorSound.PlaceAt(Owner().Position());
    _motorIdleSound.PlaceAt(Owner().Position());
}

// Returns the stability that `HoldToRoad` gives the stabilizer; reversing gets the same lower
// value as coasting.
float Scooter::Drive(float acceleration) {
    if (gas > 0) {
        _rigidbody->AddForce(Owner().Forward() * acceleration * speed);
        return DRIVING_STABILITY;
    }
    if (gas < 0)
        _rigidbody->AddForce(Owner().Forward() * -acceleration * speed);
    return COASTING_STABILITY;
}

float Scooter::Turn() {
    // With `turnTorque` at 30, a `turningAngle` of 22.5 gives a torque of 15. Beyond 45 the torque
    // stops growing, while the returned steering goal is not capped.
    const float torque = turnTorque * std::clamp(std::abs(turningAngle), 0.0f, MOST_STEER) / MOST_STEER;
    if (turnDir < 0) {
        _rigidbody->AddTorque(Owner().Forward() * torque); // Leans into the turn.
        return -turningAngle;
    }
    if (turnDir > 0) {
        _rigidbody->AddTorque(Owner().Forward() * -torque);
        return turningAngle;
    }
    return 0;
}

void Scooter::HoldToRoad(float stability) {
    const Vector3 position = Owner().Position();
    // Below the road or near the hole the stabilizer must let go, or it would resist the fall. The
    // early return also skips the wheel forces.
    if (position.y < 0 || Distance(position, RM::holePos) <= HOLE_REACH) {
        stabilizer->SetEnabled(false);
        // The first item stands for the whole load: the crate opens once that item is lower than
        // 0.7.
        if (!payloadDropped && !payload.empty() && payload.front() &&
            payload.front()->Position().y < PAYLOAD_DROP_HEIGHT)
            DropPayload();
        return;
    }
    stabilizer->SetEnabled(true);
    // A wheel that hangs in the air below road height is pushed back up, the back one twice as
    // hard as the front.
    if (!frontWheelCollider->IsGrounded() && frontWheel->Position().y < 0)
        _rigidbody->AddForceAtPosition(Vec3::UP * FRONT_LIFT, frontWheel->Position());
    if (!backWheelCollider->IsGrounded() && backWheel->Position().y < 0) {
        _rigidbody->AddForceAtPosition(Vec3::UP * BACK_LIFT, backWheel->Position());
        DropPayload();
    } else {
        // Also reached when the back wheel is off the ground but not below height 0, which presses
        // it back down.
        _rigidbody->AddForceAtPosition(Vec3::DOWN * keepDownForce, backWheel->Position());
    }
    stabilizer->stability = stability;
}

void Scooter::DropPayload() {
    // Makes repeated calls harmless, as `HoldToRoad` may ask on several steps in a row.
    if (payloadDropped || payload.empty())
        return;
    if (scooterBoxHinge)
        scooterBoxHinge->maxAngle = CRATE_OPEN;
    payloadDropped = true;
    Audio::PlayAt(SFX_DROP, Owner().Position());
    for (const Ref<SceneObject> thing : payload) {
        if (!thing)
            continue;
        // Must come before the impulse below, because a kinematic body does not respond to forces.
        HoldInCrate(*thing, false);
        const Ref<FallState> fallState = thing->Get<FallState>();
        const Ref<Rigidbody> body = thing->Get<Rigidbody>();
        thing->SetParent(nullptr);
        // The layer kept by `FallState` and the layers of the thing's whole tree are set alike, so
        // both agree on `Default`.
        if (fallState)
            fallState->SetOriginalLayer(Layer::Default);
        thing->ForEachInTree([](SceneObject& part) { part.SetLayer(Layer::Default); });
        if (body)
            body->AddForce(Vec3::UP * PAYLOAD_POP, ForceMode::Impulse);
    }
    // Comes after the loop, when the contents are no longer children of the scooter.
    if (const Ref<FallState> own = Get<FallState>())
        own->UpdateColliders();
    payload.clear();
}
