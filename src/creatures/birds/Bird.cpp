/*
 * Runs the flight in physics steps, around the state `_flying`. A fast drop from above `height`
 * starts it; each step then flaps if the bird sinks too low, levels it, picks a destination and
 * turns towards that. Touching ground, a knock-out or sinking below -2 ends it. `KeepUp` runs
 * before `ChooseDestination`, so it works with the destination of the step before. `stunned`
 * blocks a new start until `UnStun` is called.
 */
#include "creatures/birds/Bird.h"

#include "core/Layer.h"
#include "creatures/Behaviors.h"
#include "creatures/ai/BunnyAnimator.h"
#include "creatures/carrying/HoldObj.h"
#include "platform/animation/Animation.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(Bird,
                   FIELDS(height, stunTime, likesTags, stunned, defaultDest, flapAnimName, speed, flapDelay, flapForce,
                          flapTime),
                   OPERATIONS(SetFlying, UnStun, FlapReady));

namespace {

constexpr float TAKE_WING_SPEED = -2;
constexpr float LOWEST_FLIGHT = -2;
constexpr float FLYING_DRAG = 0.5f;
constexpr float FLAP_CLIP_SPEED = 1.5f;
constexpr float FLAP_SPREAD = 1.25f;
constexpr float UPRIGHT_PER_SECOND_PLAYED = 0.04f;
constexpr float STUNNING_SPEED = 4;

// Takes a body whose collider is switched off as being carried. An object without a body or
// without a collider counts as free.
bool IsCarried(const SceneObject& object) {
    const Ref<Collider> collider = object.Get<Collider>();
    return object.Get<Rigidbody>() && collider && !collider->IsEnabled();
}

} // namespace

void Bird::OnStart() {
    Get<Animation>()->State(flapAnimName).speed = FLAP_CLIP_SPEED;
    SetFlying(false);
    if (const Ref<SceneObject> shared = World::Find("BirdDefaultDest"))
        defaultDest = shared;
}

void Bird::SetFlying(bool state) {
    // Stores the new state and leaves if it is the old one. `OnPhysicsStep` may ask for the same
    // state step after step, and without this the clip would be played again each time.
    if (std::exchange(_flying, state) == state)
        return;
    Animation& animation = *Get<Animation>();
    if (state) {
        animation.Play(flapAnimName);
    } else {
        Log::Info("Stopped flying");
        Get<BunnyAnimator>()->Setup();
        animation.Stop(flapAnimName);
    }
    animation.State(flapAnimName).weight = state ? 1 : 0;
    Get<Rigidbody>()->drag = state ? FLYING_DRAG : 0;
}

void Bird::OnPhysicsStep() {
    if (_flying && !stunned) {
        KeepUp();
        KeepUpright();
    }
    // The speed test keeps a bird that merely stands somewhere high from taking off.
    if (!stunned && Owner().Position().y > height && Get<Rigidbody>()->Velocity().y < TAKE_WING_SPEED)
        SetFlying(true);
    if (_flying) {
        ChooseDestination();
        Steer();
    }
    if (Owner().Position().y < LOWEST_FLIGHT)
        SetFlying(false);
}

void Bird::KeepUp() {
    const float wanted = _destination ? _destination->Position().y : height;
    // Flaps only while it sinks below the wanted height, so a bird that is still rising from the
    // last push gets no second one.
    if (!_canFlap || Owner().Position().y >= wanted || Get<Rigidbody>()->Velocity().y >= 0)
        return;
    Get<Animation>()->Restart(flapAnimName);
    StartRoutine(Flap());
    _canFlap = false;
    // The pause and the push's `flapDelay` run side by side from here: with 0.5 and 0.2 s, the
    // push comes at 0.2 and the next flap may start at 0.5.
    CallAfter("FlapReady", flapTime);
}

Routine Bird::Flap() {
    co_await Seconds(flapDelay);
    // A `flapForce` of 150 gives between 120 and 187.5. The push goes along the bird's own up, so
    // its tilt decides how much of it carries forward.
    const float push = Random::Range(flapForce / FLAP_SPREAD, flapForce * FLAP_SPREAD);
    Get<Rigidbody>()->AddRelativeForce(Vec3::UP * push, ForceMode::VelocityChange);
}

void Bird::KeepUpright() {
    const Quaternion rotation = Owner().Rotation();
    // Keeping only w and y leaves the turn about the vertical axis, without pitch or roll.
    const Quaternion level = Normalized(Quaternion(rotation.w, 0, rotation.y, 0));
    Owner().SetRotation(Lerp(rotation, level, UPRIGHT_PER_SECOND_PLAYED * Time::Now()));
}

void Bird::ChooseDestination() {
    for (const std::string& tag : likesTags) {
        _destination = Behaviors::FindClosestTarget(Owner(), tag);
        // Something already held is given up as a destination, and the bird falls back on
        // `defaultDest`.
        if (_destination && IsCarried(*_destination)) {
            Log::Info("i saw an object thats being held");
            _destination = nullptr;
        }
    }
}

void Bird::Steer() {
    const Ref<HoldObj> holder = Get<HoldObj>();
    // A liked thing is the goal only for a bird that can hold things and does not hold this one
    // yet. With neither goal set, the heading stays as it is.
    const Ref<SceneObject> goal =
        _destination && holder && holder->heldObj != _destination ? _destination : defaultDest;
    if (!goal)
        return;
    // Aiming low tips it forward, and that is what makes a flap carry it along.
    Vector3 way = goal->Position() - Owner().Position();
    // For a goal 8 away at the same height, y becomes -(0.25 * 8 + 1) = -3.
    way.y -= 0.25f * Length(way) + 1;
    Owner().SetRotation(LookRotation(RotateTowards(Owner().Forward(), way, speed * RAD_TO_DEG * Time::STEP, 0)));
}

void Bird::OnContactEnter(const Contact& contact) {
    // Hits while stunned are ignored, so they neither prolong the stun nor schedule a second
    // `UnStun`.
    if (!stunned && IsKnockedOutBy(contact)) {
        stunned = true;
        SetFlying(false);
        CallAfter("UnStun", stunTime);
    }
    if (contact.other.Owner().Layer() == Layer::Ground)
        SetFlying(false);
}

// It takes a fast hit by something that is no `Bird` and is bigger, going by the diagonals of the
// two bounding boxes.
bool Bird::IsKnockedOutBy(const Contact& contact) const {
    return Length(contact.relativeVelocity) > STUNNING_SPEED && !contact.other.Get<Bird>() &&
           Length(contact.other.WorldBounds().Size()) > Length(Get<Collider>()->WorldBounds().Size());
}
