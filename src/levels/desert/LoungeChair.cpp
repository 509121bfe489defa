/*
 * Stops the chair's base from colliding with its two moving parts, then copies their bend to the
 * sleeper every frame.
 */
#include "levels/desert/LoungeChair.h"

#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(LoungeChair, FIELDS(foot, otisJoint, back, otisBackJoint, baseCollider, backCollider, snoreAnim),
                   OPERATIONS(SnoreSound));

void LoungeChair::OnStart() {
    Physics::IgnoreCollision(*baseCollider, *foot->Get<Collider>());
    Physics::IgnoreCollision(*baseCollider, *backCollider);
    snoreAnim->PlayDefault();
}

void LoungeChair::OnUpdate() {
    // The chair part's x angle becomes the joint's y angle: a foot rest at 30 gives (0, 30, 0).
    // The joint's other two angles are held at 0.
    otisJoint->SetLocalRotation(Euler(0, foot->LocalEulerAngles().x, 0));
    otisBackJoint->SetLocalRotation(Euler(0, back->LocalEulerAngles().x, 0));
}

void LoungeChair::SnoreSound() {
    Audio::Play("Snore");
}
