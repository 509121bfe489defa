#include "creatures/ai/AIBehavior.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(AIBehavior,
                   FIELDS(likesTag, alsoLikes, currentState, debugChase, headJoint, headZOffset, headYOffset, checkDist,
                          useDifferentCheckForChase, checkDistDuringChase, avgStepTime, jumpUpForce, jumpForwardForce,
                          rotationSpeed, visionRadius, maxChaseDist, idlePosition, cannedWanderGoal,
                          wakeFromSleepOnMoveDistance, wanderRadius));
