/*
 * Locks the board with a fixed joint at start and, on a hit, destroys that joint so that the hinge
 * alone holds it, with its friction gone. OnHitShelf eases the bracket aside with sounds and
 * ForceShelfHit sets it there at once; both go through Drop first.
 */
#include "props/joints/HangingShelf.h"

#include "core/Layer.h"
#include "core/motion/VrinEasing.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HangingShelf, FIELDS(shelfJoint, shelfProp, preCollision),
                   OPERATIONS(OnHitShelf, ForceShelfHit, SetShelfFriction));

namespace {
constexpr Vector3 BRACKET_ASIDE{0, 90, 0};
}

void HangingShelf::OnStart() {
    _fixedJoint = shelfJoint->Owner().Add<FixedJoint>();
    SetShelfFriction(1);
}

void HangingShelf::SetShelfFriction(float friction) {
    // The combine rule makes the board's value win at both extremes: at 0 the minimum leaves no
    // friction whatever the load's own, and at 1 the maximum keeps a slippery load in place.
    shelfJoint->Get<Collider>()->material = {.dynamicFriction = friction,
                                             .staticFriction = friction,
                                             .frictionCombine = friction > 0.5f ? Combine::Maximum : Combine::Minimum};
}

void HangingShelf::OnHitShelf() {
    constexpr float TURN_SECONDS = 0.4f;
    // Must come before the easing below, since it stops _bracketTurn.
    Drop();
    Audio::Play("Metal Break");
    _bracketTurn = VrinEasing::EaseLocalRotationTo(shelfProp, Euler(BRACKET_ASIDE), TURN_SECONDS, EaseType::EaseOutExpo,
                                                   [] { Audio::Play("Click"); });
}

void HangingShelf::ForceShelfHit() {
    Drop();
    shelfProp->SetLocalEulerAngles(BRACKET_ASIDE);
}

void HangingShelf::Drop() {
    // An easing still under way would overwrite the angles that ForceShelfHit sets.
    _bracketTurn.Stop();
    preCollision->SetEnabled(false);
    SetShelfFriction(0);
    if (_fixedJoint)
        _fixedJoint->DestroyComponent();
    StartRoutine(DisableShelfRoutine());
}

Routine HangingShelf::DisableShelfRoutine() {
    constexpr float SWING_SECONDS = 2;
    co_await Seconds(SWING_SECONDS);
    shelfJoint->Owner().SetLayer(Layer::SelfCollision);
}
