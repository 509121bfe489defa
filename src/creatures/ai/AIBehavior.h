#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

class Rigidbody;

enum class State { Sleep, Wander, Chase, Idle, Escape };

/// The mind of a creature that hops: it sleeps, wanders, chases what it likes or flees the hole. It tells its own
/// object "OnAISpottedNewTarget", "OnAIStartedEscaping" and "OnAIStoppedEscaping".
class AIBehavior final : public Component {
public:
    std::string likesTag; ///< "hole" makes it follow the hole. With "0" it likes nothing, whatever `alsoLikes` says.
    std::vector<std::string> alsoLikes;
    State currentState = State::Chase; ///< One that starts in `Escape` only ever has eyes for the hole.
    Ref<SceneObject> debugChase;       ///< Its first goal.
    Ref<SceneObject> headJoint;        ///< Turned to the goal, unless a `HeadLookAt` does that.
    float headZOffset = -30;           ///< Degrees the head is rolled from facing the goal.
    float headYOffset = 90;            ///< Degrees the head is turned from facing the goal.
    float checkDist = 1.6f;            ///< This near a goal, it has arrived. This near the hole, it escapes.
    bool useDifferentCheckForChase = false;
    float checkDistDuringChase = 0.2f;            ///< `checkDist` while chasing, with `useDifferentCheckForChase`.
    float avgStepTime = 1;                        ///< Seconds between hops.
    float jumpUpForce = 4;                        ///< A speed.
    float jumpForwardForce = 2;                   ///< An impulse.
    float rotationSpeed = 1;                      ///< Share of the remaining angle, per second.
    float visionRadius = 5;                       ///< How near a liked thing must be, in units, for it to be seen.
    float maxChaseDist = INFINITE;                ///< Units: it gives up a chase beyond this.
    Ref<SceneObject> idlePosition;                ///< Where it goes to rest; optional.
    Ref<SceneObject> cannedWanderGoal;            ///< The centre of its wandering; optional.
    float wakeFromSleepOnMoveDistance = INFINITE; ///< Units from where it began that wake it once it is pushed.
    float wanderRadius = 2;                       ///< Units from the centre of its wandering.
    float _holeEscapeCursorDist = 3;              ///< How far ahead it flees; keep it above `checkDist`.

    void SetChaseGoal(Ref<SceneObject> goal) { _chaseGoal = goal; }
    Ref<SceneObject> GetChaseGoal() const { return _chaseGoal; }
    Ref<Rigidbody> GetRigidbody() const;
    void OnEat(Ref<SceneObject> eaten);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    bool IsDormant() const;
    void SleepStep();
    void WanderStep();
    void IdleStep();
    void EscapeStep();
    /// True once it has arrived.
    bool ChaseStep();

    /// True if it chose a goal.
    bool SearchForTarget();
    Ref<SceneObject> FindInSight(std::string_view tag) const;
    Vector3 GoalPosition() const;
    bool IsGoalValid() const;
    void GiveUpGoal();
    void SetNewWanderGoal();
    void PlaceEscapeCursor();

    void TurnTowards(Vector3 point);
    void HopStep();
    void SettleOnIdleSpot();
    void TurnHead();
    void PlayIdle(bool idling);
    float DistanceTo(Vector3 point) const { return Distance(Owner().Position(), point); }

    Ref<SceneObject> _chaseGoal;
    Ref<SceneObject> _wanderGoal, _holeEscapeCursor;
    Vector3 _chaseTarget{}; ///< Where the goal was when the creature last stood on the ground.
    Vector3 _startPosition{}, _startScale{};
    Quaternion _origHeadRot{};
    float _wanderTimer = 0;
    float _stepTimer = 0, _nextStep = 2;
    bool _escapeFromHole = false;
    bool _escaping = false;
    bool _escapesRight = false;
};
