/*
 * Switches swallowables between resting on the ground and on the hole's rim as they enter and
 * leave the trigger. While `hidden` is set, the three trigger callbacks return at once, so nothing
 * falls, drinks or sticks. A stuck object sets `hidden` itself and is then held frame by frame
 * until `OnStuckObjectReleased` reopens the mouth. Room for a launch is tested every frame,
 * whether the mouth is open or not.
 */
#include "hole/HoleTriggerTop.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "levels/soup/DrinkingBird.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "props/water/WaterVolume.h"

REGISTER_COMPONENT(HoleTriggerTop, OPERATIONS(SetHidden, OnStuckObjectReleased));

namespace {

constexpr float LAUNCH_CAST_DISTANCE = 5;
constexpr float LAUNCH_CAST_RADIUS = 0.75f;
constexpr float STICKING_DISTANCE = 0.6f;
constexpr float STUCK_HEIGHT = 0.53f;

/// Solid, not swallowable, and none of the level's unseen helpers.
bool IsObstacle(const Collider& collider) {
    // Helpers are told apart by name: "collision" may stand anywhere in it, while the other three
    // names must match exactly. Renaming such an object turns it into an obstacle that blocks
    // launches.
    const SceneObject& object = collider.Owner();
    const std::string& name = object.Name();
    const bool isHelper = name.find("collision") != std::string::npos || name == "Catcher" ||
                          name == "Invisible Wall" || name == "TriggerBottom";
    return !collider.isTrigger && !isHelper && !object.Get<FallState>() &&
           !LayerMask::Of(Layer::Ground, Layer::Button, Layer::Scenery).Has(object.Layer());
}

void DrinkFrom(const Collider& pool) {
    const Ref<WaterVolume> water = pool.Get<WaterVolume>();
    if (!water) {
        Log::Info("failed");
        return;
    }
    // A pool without `fillHole` still drains, but the hole stays empty, so the next pool it enters
    // is drunk from as well.
    water->Drain(RM::holeScale->GetScale());
    if (water->fillHole)
        RM::holeContents->SetWater(true);
}

void LetBirdDrink() {
    Audio::Play("Bird Drink");
    if (const Ref<DrinkingBird> bird = World::Find<DrinkingBird>())
        bird->OnDrinkWater();
    RM::holeContents->SetWater(false);
}

/// A stuck object is solid only in its parts tagged "block", and a free one in all the others.
void SetPlugging(const SceneObject& object, bool plugging) {
    // Kinematic while it plugs the mouth, so that the physics does not fight the pose which
    // `HoldStuckObject` sets.
    object.Get<Rigidbody>()->isKinematic = plugging;
    for (const Ref<Collider> collider : object.GetAllInChildren<Collider>())
        if (!collider->isTrigger)
            collider->SetEnabled(collider->Owner().HasTag("block") == plugging);
    // Comes after the loop, so it has the last word on the object's own collider, whatever its
    // tag.
    object.Get<Collider>()->SetEnabled(!plugging);
    Audio::Play("Pop");
}

} // namespace

void HoleTriggerTop::OnStart() {
    hidden = true;
}

void HoleTriggerTop::SetHidden(bool setHidden) {
    hidden = setHidden;
    if (!hidden)
        return;
    // `OnTriggerExit` does nothing while the mouth is closed, so an object that left later would
    // otherwise keep resting on the rim.
    for (const Ref<FallState> fallState : World::FindAll<FallState>())
        if (fallState->GetRespectHole())
            fallState->RespectGround();
}

void HoleTriggerTop::OnPhysicsStep() {
    // True for a single step after opening: the exchange yields the old true and stores false, so
    // the next step yields false. `OnTriggerStay` needs it because `OnTriggerEnter` ignored
    // whatever arrived while the mouth was closed.
    _justOpened = std::exchange(_wasHidden, hidden) && !hidden;
}

void HoleTriggerTop::OnTriggerEnter(Collider& other) {
    if (hidden)
        return;
    if (const Ref<FallState> fallState = other.Get<FallState>())
        fallState->RespectHole();

    const bool holdsWater = RM::holeContents->GetWater();
    if (other.Owner().HasTag("water") && !holdsWater)
        DrinkFrom(other);
    else if (other.Owner().HasTag("stop water") && holdsWater)
        LetBirdDrink();
}

void HoleTriggerTop::OnTriggerStay(Collider& other) {
    if (hidden)
        return;
    if (const Ref<FallState> fallState = other.Get<FallState>()) {
        if (_justOpened)
            fallState->RespectHole();
        if (fallState->stickInHole && Distance(other.Owner().Position(), Owner().Position()) < STICKING_DISTANCE) {
            Log::Often("Got ONe Stuck in hole!");
            // Sets `hidden`, so later callbacks return early and the object is not caught twice.
            OnObjStuckInHole(other.Owner());
        }
    }
    if (IsObstacle(other))
        hittingSolid = true;
    if (RM::holeContents->GetWater())
        if (const Ref<DrinkingBird> bird = other.Get<DrinkingBird>())
            bird->TryDrink();
}

void HoleTriggerTop::OnTriggerExit(Collider& other, ExitCause) {
    if (hidden)
        return;
    const Ref<FallState> fallState = other.Get<FallState>();
    if (!fallState) {
        hittingSolid = false;
        return;
    }
    // What slides off sideways may rest a hair below zero.
    constexpr float BELOW_GROUND = -0.075f;
    // Only the sound depends on the depth: at y = -0.05 the object slid off and makes none, at
    // -0.2 it fell in.
    if (fallState->GetRespectHole() && other.Owner().Position().y < BELOW_GROUND)
        Audio::Play("Land In Hole");
    fallState->RespectGround();
}

void HoleTriggerTop::OnUpdate() {
    if (objStuckInHole)
        HoldStuckObject();
    _launchValid = IsClearAbove();
}

bool HoleTriggerTop::IsClearAbove() const {
    const std::optional<RayHit> hit =
        Physics::SphereCast({Owner().Position(), Owner().Up()}, LAUNCH_CAST_RADIUS, LAUNCH_CAST_DISTANCE);
    // Only the hit that the cast returns is judged; an object that is no obstacle, or is tagged
    // "dontblockshots", leaves the launch valid.
    return !hit || !IsObstacle(*hit->collider) || hit->collider->Owner().HasTag("dontblockshots");
}

void HoleTriggerTop::OnObjStuckInHole(SceneObject& object) {
    hidden = true;
    objStuckInHole = object;
    SetPlugging(object, true);
}

void HoleTriggerTop::HoldStuckObject() {
    constexpr float RISE_RATE = 80, FOLLOW_RATE = 40, RIGHTING_RATE = 5;
    SceneObject& object = *objStuckInHole;
    // Height is smoothed twice, here and in `SetPose`. At 120 frames a second the goal closes
    // 80/120 of the gap in height and the pose covers 40/120 of the way there, about 0.22 of the
    // gap each frame.
    const Vector3 goal = WithY(Owner().Position(), Lerp(object.Position().y, STUCK_HEIGHT, RISE_RATE * Time::Delta()));
    object.SetPose(Lerp(object.Position(), goal, FOLLOW_RATE * Time::Delta()),
                   Slerp(object.Rotation(), Quaternion(), RIGHTING_RATE * Time::Delta()));
}

void HoleTriggerTop::OnStuckObjectReleased() {
    hidden = false;
    // Call this only while something is stuck, since the reference is dereferenced. Emptying it
    // also ends the holding in `OnUpdate`.
    SceneObject& object = *std::exchange(objStuckInHole, nullptr);
    SetPlugging(object, false);
    object.Translate(Vec3::DOWN);
}
