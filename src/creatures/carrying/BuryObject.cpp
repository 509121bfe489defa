/*
 * Snatches a liked object on contact, sends the AI towards the hole with it, and parts from it in
 * one of two ways: `Drop` lets it go in the open, `Bury` leaves it inside a mound. `_heldObj` is
 * the state between them: contacts are ignored while it is set, and `OnUpdate` does nothing while
 * it is null.
 */
#include "creatures/carrying/BuryObject.h"

#include "core/RM.h"
#include "creatures/Behaviors.h"
#include "creatures/ai/AIBehavior.h"
#include "creatures/carrying/Carrying.h"
#include "creatures/carrying/JumpForObject.h"
#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(BuryObject,
                   FIELDS(likesTags, holdPos, mound, dropsInstead, holeDropDist, pickupResetTime, canPickup),
                   OPERATIONS(Bury, DropMound));

namespace {

constexpr float BURY_DELAY = 1;
constexpr Vector3 PARKING_PLACE{999, -999, 999};

/// Puts it out of sight. Lying that deep would count as being swallowed, so it is exempt until the hole, which
/// gets it with its mound, throws it back out.
void Park(SceneObject& object) {
    object.SetPosition(PARKING_PLACE);
    const Ref<FallState> fallState = object.Get<FallState>();
    // Subscribes only if the flag was not yet set, so parking an object twice adds no second
    // handler, and a flag that was already on is not cleared by this one.
    if (!std::exchange(fallState->ignoreCollection, true))
        fallState->OnObjectLaunched.Subscribe(*fallState, [fallState] { fallState->ignoreCollection = false; });
}

} // namespace

void BuryObject::OnStart() {
    // Saved here because `Snatch` overwrites the AI's tag with "hole"; `Drop` restores it.
    _defaultLikesTag = Get<AIBehavior>()->likesTag;
}

void BuryObject::OnContactEnter(const Contact& contact) {
    if (_heldObj || !canPickup || Owner().Position().y < Carrying::LET_GO_DEPTH)
        return;
    SceneObject& other = contact.other.Owner();
    const Ref<Rigidbody> body = other.Get<Rigidbody>();
    if (IsLiked(other, likesTags) && body && !body->isKinematic)
        Snatch(other);
}

void BuryObject::Snatch(SceneObject& object) {
    _heldObj = object;
    // Read before the pick-up, so that `Drop` can give the object back the tag it came with.
    _heldObjTag = object.Tag();
    Carrying::PickUp(object);

    AIBehavior& ai = *Get<AIBehavior>();
    ai.likesTag = "hole";
    ai.SetChaseGoal(RM::hole);
    ai.currentState = State::Chase;
    Audio::Play("Click");
}

void BuryObject::OnUpdate() {
    if (!_heldObj)
        return;
    Carrying::Carry(*_heldObj, *holdPos);
    // Being swallowed forces a drop even for a creature that normally buries.
    const bool swallowed = Owner().Position().y < Carrying::LET_GO_DEPTH;
    if (swallowed || (dropsInstead && Distance(_heldObj->Position(), RM::holePos) < holeDropDist))
        StartRoutine(Drop());
    else if (!dropsInstead && Behaviors::IsGrounded(Owner()))
        Bury();
}

void BuryObject::Bury() {
    // `OnUpdate` gets here in every frame that it stands on the ground with its load, so several
    // calls gather during the delay.
    CallAfter("DropMound", BURY_DELAY);
}

void BuryObject::DropMound() {
    // The first of the gathered calls empties `_heldObj`; one that finds nothing held ends here.
    if (!_heldObj)
        return;
    SceneObject& buried = *std::exchange(_heldObj, nullptr);
    Carrying::LetGo(buried);
    Park(buried);
    // The mound appears where the creature stands and takes the parked object as its content, so
    // its prefab needs a `FallState`.
    World::Instantiate(mound, Owner().Position(), Quaternion()).Get<FallState>()->holdsObjectInside = buried;
    // Lifts the creature one unit along its own up, clear of the spot where the mound was just
    // placed.
    Owner().Translate(Owner().Up());
}

Routine BuryObject::Drop() {
    // Must come before letting go, or touching the object again would snatch it straight back.
    canPickup = false;
    Carrying::LetGo(*_heldObj);
    // Both fields are emptied before the wait below, otherwise `OnUpdate` would start another
    // `Drop` in the frames that follow.
    std::exchange(_heldObj, nullptr)->SetTag(std::exchange(_heldObjTag, ""));

    const Ref<AIBehavior> ai = Get<AIBehavior>();
    ai->SetChaseGoal(nullptr);
    ai->currentState = State::Wander;
    // Leaves the AI without a liked tag until the pause is over, matching the time in which it
    // cannot pick up.
    ai->likesTag.clear();
    if (const Ref<JumpForObject> jumper = Get<JumpForObject>())
        StartRoutine(jumper->CooldownJump());
    Audio::Play("Pop");

    co_await Seconds(pickupResetTime);
    canPickup = true;
    ai->likesTag = _defaultLikesTag;
}
