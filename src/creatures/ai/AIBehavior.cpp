/*
 * Runs a hopping creature as a state machine on the physics step, while the frame update turns the
 * head and places the escape cursor. The states share `_chaseGoal`, the object to reach, and
 * ChaseStep does the travelling for them: on the ground it turns and notes where the goal is, then
 * it hops there. Wandering and fleeing steer by helper objects made in OnStart, so they can use
 * the same chase code. SearchForTarget may replace the goal at any of these steps.
 */
#include "creatures/ai/AIBehavior.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/util/Utils.h"
#include "creatures/Behaviors.h"
#include "creatures/ai/BunnyAnimator.h"
#include "creatures/carrying/HoldObj.h"
#include "creatures/head/HeadLookAt.h"
#include "hole/FallState.h"
#include "hole/HoleMovement.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(AIBehavior,
                   FIELDS(likesTag, alsoLikes, currentState, debugChase, headJoint, headZOffset, headYOffset, checkDist,
                          useDifferentCheckForChase, checkDistDuringChase, avgStepTime, jumpUpForce, jumpForwardForce,
                          rotationSpeed, visionRadius, maxChaseDist, idlePosition, cannedWanderGoal,
                          wakeFromSleepOnMoveDistance, wanderRadius, _holeEscapeCursorDist),
                   OPERATIONS(SetChaseGoal, OnEat));

namespace {

constexpr float DORMANT_DEPTH = -10;
constexpr int TRAILING_WAYPOINT = 5; ///< Where the hole was half a second ago.
constexpr float WANDER_TIMEOUT = 7;
constexpr float WANDER_GOAL_HEIGHT = 0.5f;
constexpr float WANDER_HOP_SHARE = 0.5f;
constexpr float ESCAPE_BEND = 38; ///< Degrees aside from straight away, so that it flees in an arc.
constexpr float IDLE_MARGIN = 0.1f;
constexpr float IDLE_MOVE_RATE = 12, IDLE_LERP_TIME = 6;
constexpr float RISING_SPEED = 0.05f;
constexpr float HOP_PER_GROWTH = 0.25f;
constexpr float HEAD_TURN_RATE = 10;

} // namespace

void AIBehavior::OnStart() {
    _startPosition = Owner().Position();
    _startScale = Owner().LocalScale();
    _escapeFromHole = currentState == State::Escape;
    _chaseGoal = debugChase;
    if (_chaseGoal)
        _chaseTarget = _chaseGoal->Position();
    _holeEscapeCursor = World::Create(Owner().Name() + "HoleEscapeCursor");
    _wanderGoal = World::Create(Owner().Name() + " WanderGoal");
    // Spread at random, so that creatures that start together do not hop in unison.
    _nextStep = avgStepTime * Random::Range(0.5f, 1.5f);
    if (headJoint)
        _origHeadRot = headJoint->LocalRotation();
    _escapesRight = Utils::GetRandomBool();
}

Ref<Rigidbody> AIBehavior::GetRigidbody() const {
    return Get<Rigidbody>();
}

void AIBehavior::OnEat(Ref<SceneObject> eaten) {
    if (_chaseGoal == eaten)
        _chaseGoal = nullptr;
}

void AIBehavior::OnUpdate() {
    if (const Ref<HeadLookAt> lookAt = Get<HeadLookAt>())
        lookAt->SetTargetOverride(_chaseGoal);
    else if (_chaseGoal && headJoint)
        TurnHead();
    if (_escapeFromHole)
        PlaceEscapeCursor();
}

void AIBehavior::OnPhysicsStep() {
    if (IsDormant())
        return;
    // Idle sets its animation itself and so returns before the reset below. Sleep and Wander
    // return too, and leave the animation as it was.
    switch (currentState) {
    case State::Sleep: return SleepStep();
    case State::Wander: return WanderStep();
    case State::Idle: return IdleStep();
    case State::Chase: ChaseStep(); break;
    case State::Escape: EscapeStep(); break;
    }
    PlayIdle(false);
}

bool AIBehavior::IsDormant() const {
    const int shot = RM::cameraManager ? RM::cameraManager->GetIndex() : 0;
    // With `freezeUntilCamera` at 2, the creature rests at shots 0 and 1 and acts from shot 2.
    // Without a camera manager the shot counts as 0.
    return Get<FallState>()->freezeUntilCamera > shot || Owner().Position().y < DORMANT_DEPTH;
}

// States

void AIBehavior::SleepStep() {
    if (SearchForTarget())
        currentState = State::Chase;
    // Tested last, so a push wins over a sighting in the same step. WanderStep searches again and
    // can still turn to Chase.
    if (DistanceTo(_startPosition) > wakeFromSleepOnMoveDistance)
        currentState = State::Wander;
}

void AIBehavior::WanderStep() {
    const bool arrived = ChaseStep();
    _wanderTimer += Time::STEP;
    if (arrived || _wanderTimer > WANDER_TIMEOUT || !_chaseGoal) {
        SetNewWanderGoal();
        _wanderTimer = 0;
    }
    // Searches after a new wander goal may have been set, so that something in sight replaces it.
    if (SearchForTarget())
        currentState = State::Chase;
}

void AIBehavior::IdleStep() {
    if (!idlePosition) {
        Log::Warning("Trying to idle without an idle position!");
        return;
    }
    const bool away = DistanceTo(idlePosition->Position()) > checkDist + IDLE_MARGIN;
    const bool falling = Owner().Layer() == Layer::Fall;
    if (away) {
        _chaseGoal = idlePosition;
        ChaseStep();
    } else if (falling) {
        // Settling would make the body kinematic and hold it up, so a falling creature is left to
        // physics.
        GetRigidbody()->isKinematic = false;
    } else {
        SettleOnIdleSpot();
    }
    PlayIdle(!away && !falling);
    if (SearchForTarget())
        currentState = State::Chase;
}

void AIBehavior::EscapeStep() {
    const bool threatened = SearchForTarget();
    if (threatened)
        ChaseStep();
    // The exchange stores this step's answer and yields the last one, so a message goes out on a
    // change and not at each step.
    if (std::exchange(_escaping, threatened) != threatened)
        Owner().Send(threatened ? "OnAIStartedEscaping" : "OnAIStoppedEscaping");
}

bool AIBehavior::ChaseStep() {
    GetRigidbody()->isKinematic = false;
    const bool hadValidGoal = IsGoalValid();
    SearchForTarget();
    // Validity was judged before the search, so a new sighting does not rescue a lost goal in this
    // step. Past this point `_chaseGoal` is not null, because the search only replaces it with
    // another object.
    if (!hadValidGoal) {
        GiveUpGoal();
        return false;
    }

    // In the air it neither turns nor picks a new target, so a hop keeps its heading.
    if (Behaviors::IsGrounded(Owner())) {
        TurnTowards(_chaseTarget);
        _chaseTarget = GoalPosition();
    }
    const float reach = useDifferentCheckForChase && currentState == State::Chase ? checkDistDuringChase : checkDist;
    if (DistanceTo(_chaseTarget) > reach) {
        HopStep();
        return false;
    }
    // Reaching the noted spot is not arrival if the goal has moved on since; the chase then
    // continues towards its new place.
    if (DistanceTo(GoalPosition()) > reach) {
        _chaseTarget = GoalPosition();
        return false;
    }
    if (!_chaseGoal->IsActive() && idlePosition)
        currentState = State::Idle;
    return true;
}

// Goals

bool AIBehavior::SearchForTarget() {
    if (_escapeFromHole) {
        const bool threatened = DistanceTo(RM::holePos) < checkDist;
        if (threatened)
            _chaseGoal = _holeEscapeCursor;
        return threatened;
    }

    const Ref<HoldObj> holder = Get<HoldObj>();
    if (likesTag == "0" || (holder && holder->heldObj))
        return false;
    Ref<SceneObject> liked = FindInSight(likesTag);
    // The first tag with something in sight wins, even when a later tag has something nearer.
    for (auto tag = alsoLikes.begin(); !liked && tag != alsoLikes.end(); ++tag)
        liked = FindInSight(*tag);
    if (!liked)
        return false;
    _chaseGoal = liked;
    // Sent at each successful search, even when the goal stays the same, so receivers must cope
    // with repeats.
    Owner().Send("OnAISpottedNewTarget");
    return true;
}

Ref<SceneObject> AIBehavior::FindInSight(std::string_view tag) const {
    const Ref<SceneObject> closest = Utils::FindClosestTransformWithTag(Owner(), tag);
    return closest && DistanceTo(closest->Position()) <= visionRadius ? closest : nullptr;
}

Vector3 AIBehavior::GoalPosition() const {
    // Needs a goal, so callers test `_chaseGoal` first.
    const bool followsHole = likesTag == "hole" && _chaseGoal->HasTag("hole");
    return followsHole ? RM::holeMovement->GetHoleWaypoint(TRAILING_WAYPOINT) : _chaseGoal->Position();
}

bool AIBehavior::IsGoalValid() const {
    // A goal that sinks below the height of the hole counts as lost.
    return _chaseGoal && GoalPosition().y >= RM::holePos.y && DistanceTo(GoalPosition()) <= maxChaseDist;
}

void AIBehavior::GiveUpGoal() {
    currentState = idlePosition ? State::Idle : State::Wander;
    if (!idlePosition)
        SetNewWanderGoal();
}

void AIBehavior::SetNewWanderGoal() {
    // Without a fixed centre each goal is set from where the creature now stands, so its wandering
    // can drift away over time.
    const Vector3 centre = cannedWanderGoal ? cannedWanderGoal->Position() : Owner().Position();
    const Vector3 direction = Normalized(Vector3{Random::Range(-1, 1), 0, Random::Range(-1, 1)});
    _wanderGoal->SetPosition(WithY(centre + direction * wanderRadius, WANDER_GOAL_HEIGHT));
    _chaseGoal = _wanderGoal;
}

void AIBehavior::PlaceEscapeCursor() {
    const Vector3 position = Owner().Position();
    const Vector3 side = _escapesRight ? Owner().Right() : -Owner().Right();
    // Swings the direction to the hole to one side; the cursor then goes the opposite way. Facing
    // a hole along z with right along x and a distance of 3, a right-hand escape puts the cursor
    // about 1.85 to the left and 2.36 behind.
    const Vector3 threat = RotateTowards(Normalized(RM::holePos - position), side, ESCAPE_BEND, 0);
    _holeEscapeCursor->SetPosition(WithY(position - threat * _holeEscapeCursorDist, 0));
}

// Motion

void AIBehavior::TurnTowards(Vector3 point) {
    const Vector3 local = Owner().InverseTransformPoint(point);
    // The yaw in the creature's own space, with height ignored: a point straight to the right
    // gives 90 degrees. At a `rotationSpeed` of 1 and a step of 0.02 seconds it turns 1.8 degrees,
    // and less as the angle shrinks.
    const float angle = std::atan2(local.x, local.z) * RAD_TO_DEG;
    Owner().RotateLocal(Euler(0, angle * Time::STEP * rotationSpeed, 0));
}

void AIBehavior::HopStep() {
    Rigidbody& body = *GetRigidbody();
    if (body.Velocity().y > RISING_SPEED || !Behaviors::IsGroundedSphereCast(Owner()))
        return;
    // Reached only while standing, so the timer measures the pause between hops and leaves out the
    // flight.
    if (_stepTimer < _nextStep) {
        _stepTimer += Time::STEP;
        return;
    }

    const bool strolling = currentState == State::Wander;
    // Growing from scale 1 to 2 on all axes is a distance of about 1.73, which makes the hop about
    // 1.43 times as strong.
    const float strength = 1 + HOP_PER_GROWTH * Distance(Owner().LocalScale(), _startScale);
    const float forward = jumpForwardForce * strength * (strolling ? WANDER_HOP_SHARE : 1);
    // Clears what is left of the last hop, so that speed does not build up from one to the next.
    body.SetVelocity(Vec3::ZERO);
    body.AddForce(Owner().Forward() * forward, ForceMode::Impulse);
    // A velocity change ignores mass, while the impulse above does not, so a heavier creature hops
    // as high but less far.
    body.AddForce(Owner().Up() * (jumpUpForce * strength), ForceMode::VelocityChange);

    _stepTimer = 0;
    // The pause is 0.2 to 1.5 times `avgStepTime`, or 0.7 to 2 times while strolling.
    _nextStep = avgStepTime * (Random::Range(0.2f, 1.5f) + (strolling ? 0.5f : 0));
}

void AIBehavior::SettleOnIdleSpot() {
    // Keeps physics from working against the pose set below. ChaseStep makes the body dynamic
    // again before it hops.
    GetRigidbody()->isKinematic = true;
    Owner().SetPose(Lerp(Owner().Position(), idlePosition->Position(), IDLE_MOVE_RATE * Time::STEP),
                    Slerp(Owner().Rotation(), idlePosition->Rotation(), IDLE_LERP_TIME * Time::STEP));
}

void AIBehavior::TurnHead() {
    const Vector3 toGoal = GoalPosition() - headJoint->Position();
    const float share = HEAD_TURN_RATE * Time::Delta();
    // Follows goals in the half space ahead and no more than 1 below the hole. For others the head
    // eases back to the rotation saved in OnStart.
    if (Dot(toGoal, Owner().Forward()) >= 0 && GoalPosition().y >= RM::holePos.y - 1) {
        const Quaternion facing = LookRotation(toGoal, Owner().Up()) * Euler(0, headYOffset, headZOffset);
        headJoint->SetRotation(Slerp(headJoint->Rotation(), facing, share));
    } else {
        headJoint->SetLocalRotation(Slerp(headJoint->LocalRotation(), _origHeadRot, share));
    }
}

void AIBehavior::PlayIdle(bool idling) {
    if (const Ref<BunnyAnimator> animator = Get<BunnyAnimator>())
        animator->PlayIdle(idling);
}
