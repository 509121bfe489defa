#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

class Rigidbody;

enum class State { Sleep, Wander, Chase, Idle, Escape };

/// The mind of a creature that hops: it sleeps, wanders, chases what it likes or flees the hole.
class AIBehavior final : public Component {
public:
    std::string likesTag; ///< "hole" makes it follow the hole.
    std::vector<std::string> alsoLikes;
    State currentState = State::Chase;
    Ref<SceneObject> debugChase; ///< Its first goal.
    Ref<SceneObject> headJoint;
    float headZOffset = -30, headYOffset = 90;
    float checkDist = 1.6f; ///< This near a goal, it has arrived.
    bool useDifferentCheckForChase = false;
    float checkDistDuringChase = 0.2f;
    float avgStepTime = 1; ///< Seconds between hops.
    float jumpUpForce = 4, jumpForwardForce = 2;
    float rotationSpeed = 1;
    float visionRadius = 5;
    float maxChaseDist = INFINITE;
    Ref<SceneObject> idlePosition;
    Ref<SceneObject> cannedWanderGoal; ///< The centre of its wandering; optional.
    float wakeFromSleepOnMoveDistance = INFINITE;
    float wanderRadius = 2;

    void SetChaseGoal(Ref<SceneObject> goal) { _chaseGoal = goal; }
    Ref<SceneObject> GetChaseGoal() const { return _chaseGoal; }
    Ref<Rigidbody> GetRigidbody() const;
    void OnEat(Ref<SceneObject> eaten);

private:
    Ref<SceneObject> _chaseGoal;
};
