/*
 * Flies a helicopter until it is stunned, and ties its sound, grass particles and pieces to that.
 * `flying` is the shared switch: updates copy it to the hover components and, while it holds and
 * the body is not kinematic, set the path follower moving and turn the body along its velocity. A
 * stun clears it and releases the pieces. The grass and the sound go on until the rotor is gone or
 * below height 0.
 */
#include "props/flight/HelicopterBehavior.h"

#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "props/flight/Hover.h"
#include "props/flight/HoverStabilizer.h"
#include "props/motion/FollowPath.h"

REGISTER_COMPONENT(HelicopterBehavior,
                   FIELDS(flying, pieces, explodeForce, maxDegreesDelta, yRotDamp, explosionParticles, grassParticles,
                          rotor, _followPath),
                   OPERATIONS(OnStun, SetConnection));

namespace {
constexpr float LOOP_VOLUME = 0.55f;
constexpr float PITCH_PER_SPEED = 0.25f, LOWEST_PITCH = 0.75f, HIGHEST_PITCH = 1.5f;
constexpr float TURNING_SPEED = 0.1f; ///< Needed along both x and z.
} // namespace

void HelicopterBehavior::OnStart() {
    // Silent until the first update in which it flies with a body that is not kinematic.
    _flyingLoop = Audio::Play("Helicopter Flying", 0);
    _grassParticlesStartY = grassParticles->Owner().Position().y;
    SetConnection(true);
    if (!_followPath)
        _followPath = World::Find<FollowPath>();
}

void HelicopterBehavior::OnUpdate() {
    Get<Hover>()->SetEnabled(flying);
    Get<HoverStabilizer>()->SetEnabled(flying);
    UpdateGrass();

    const Rigidbody& body = *Get<Rigidbody>();
    if (!flying || body.isKinematic)
        return;
    if (_followPath)
        _followPath->SetMoving(true);
    _flyingLoop.SetVolume(LOOP_VOLUME);
    FaceTravel(body.Velocity());
}

void HelicopterBehavior::UpdateGrass() const {
    if (!grassParticles->IsPlaying())
        return;
    if (rotor && rotor->Position().y >= 0) {
        grassParticles->Owner().SetPosition(WithY(rotor->Position(), _grassParticlesStartY));
    } else {
        grassParticles->Stop();
        _flyingLoop.Stop();
    }
}

void HelicopterBehavior::FaceTravel(Vector3 velocity) const {
    if (std::abs(velocity.x) <= TURNING_SPEED || std::abs(velocity.z) <= TURNING_SPEED)
        return;
    // Speeds from 3 to 6 set the pitch, so 4 plays it at 1; beyond them it is clamped.
    _flyingLoop.SetPitch(Clamp(Length(velocity) * PITCH_PER_SPEED, LOWEST_PITCH, HIGHEST_PITCH));
    const Quaternion heading = LookRotation(WithY(velocity, velocity.y * yRotDamp));
    // The last argument is a share of the remaining turn: at a rate of 4 and a frame of 0.02
    // seconds, 8 percent.
    Owner().SetRotation(Slerp(Owner().Rotation(), heading, maxDegreesDelta * Time::Delta()));
}

void HelicopterBehavior::OnStun() {
    // A second stun finds this already false, so it does not throw the pieces again.
    if (!std::exchange(flying, false))
        return;
    Audio::Play("Metal Break");
    SetConnection(false);
    Log::Info("Helicopter got stunned");
}

void HelicopterBehavior::SetConnection(bool state) {
    // The helicopter and its pieces take turns: either its own `FallState` is enabled or theirs
    // are.
    Get<FallState>()->SetEnabled(state);
    for (const Ref<SceneObject> piece : pieces) {
        // Cleared before `ThrowOff`, as an impulse does not move a kinematic body.
        piece->Get<Rigidbody>()->isKinematic = state;
        piece->Get<FallState>()->SetEnabled(!state);
        if (!state)
            ThrowOff(*piece);
    }
}

void HelicopterBehavior::ThrowOff(SceneObject& piece) const {
    Audio::Play("Explosion");
    explosionParticles->Play();
    piece.Get<FallState>()->ComeLoose();
    const Vector3 away = Normalized(piece.Position() - Owner().Position());
    piece.Get<Rigidbody>()->AddForce(away * explodeForce, ForceMode::Impulse);
}
