/*
 * Turns the swing of a hinge into the unscrewing of a sign. Each frame adds the change in hinge
 * angle to `currentRot`, lifts the arm and the sign's anchor in proportion, and sets the creak
 * from the spin. At `maxRot` Break runs, and from then on OnUpdate returns early, which matters
 * because both joints are gone.
 */
#include "levels/ranger/ChickenSign.h"

#include "levels/ranger/ChickenJumper.h"
#include "levels/ranger/RangerRadio.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(ChickenSign,
                   FIELDS(signArmJoint, signJoint, maxRot, currentRot, differenceThreshold, twistHeight, jumper,
                          screwCollision, onBreak),
                   OPERATIONS(Break));

namespace {

constexpr float LOOSE_DRAG = 1, STIFF_DRAG = 17; ///< While it is turned the right way, and the wrong way.
constexpr float RATCHET_SPIN_SQUARED = 0.5f;
constexpr float SILENT_SPIN = 0.1f, LOUDEST_SPIN = 6.5f; ///< Radians a second.

} // namespace

void ChickenSign::OnStart() {
    screwCollision->SetActive(false);
    _startPosition = signArmJoint->Owner().Position();
    _signArmJointRigidbody = signArmJoint->Get<Rigidbody>();
    _signAnchorStartY = signJoint->connectedAnchor.y;
    signJoint->autoConfigureConnectedAnchor = false;
    _audioLooper.Initialize("Metal Squeek Loop", 0, true, false);
}

void ChickenSign::OnUpdate() {
    if (_isBroken)
        return;
    UpdateAngle();
    UpdatePosition();
    UpdateCreak();
    if (currentRot >= maxRot)
        Break();
}

void ChickenSign::UpdateAngle() {
    const float angle = signArmJoint->Angle();
    const float change = angle - std::exchange(_lastAngle, angle);
    // Going from 179 to -179 degrees reads as a change of -358 and is dropped. `_lastAngle` has
    // moved on by then, so the next frame measures from -179 and counting resumes.
    if (change == 0 || std::abs(change) >= differenceThreshold)
        return;

    currentRot = std::clamp(currentRot + change, 0.0f, maxRot);
    _signArmJointRigidbody->drag = change > 0 ? LOOSE_DRAG : STIFF_DRAG;
    const Vector3 spin = _signArmJointRigidbody->AngularVelocity();
    // Clicks only on a fast turn in the unscrewing direction, and only in frames where the total
    // rounds to an even degree.
    if (change > 0 && Dot(spin, spin) > RATCHET_SPIN_SQUARED && RoundToInt(currentRot) % 2 == 0)
        Audio::Play("Ratchet");
}

void ChickenSign::UpdatePosition() {
    // With the defaults, 180 of 720 degrees gives a quarter of 0.5, a rise of 0.125. `maxRot` must
    // not be zero.
    const float rise = currentRot / maxRot * twistHeight;
    signArmJoint->Owner().SetPosition(_startPosition + Vec3::UP * rise);
    signJoint->connectedAnchor.y = _signAnchorStartY + rise;
}

void ChickenSign::UpdateCreak() {
    _audioLooper.SetVolume(SILENT_SPIN, LOUDEST_SPIN, Length(_signArmJointRigidbody->AngularVelocity()));
    _audioLooper.Update();
}

void ChickenSign::Break() {
    if (std::exchange(_isBroken, true))
        return;
    jumper->TryJump();
    World::Find<RangerRadio>()->OnDangerEvent(1);
    signArmJoint->DestroyComponent();
    signJoint->DestroyComponent();
    onBreak.Invoke();
    _signArmJointRigidbody->ClearConstraints();
    _signArmJointRigidbody->drag = LOOSE_DRAG; // A stiff arm would float to the ground.
    _audioLooper.Stop();
    screwCollision->SetActive(true);
}
