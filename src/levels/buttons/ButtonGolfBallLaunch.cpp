/*
 * A press adds `forceDir * forceMult` straight to the ball's velocity, whatever its mass, so
 * repeated presses add up.
 */
#include "levels/buttons/ButtonGolfBallLaunch.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonGolfBallLaunch, BASE(Button), FIELDS(forceDir, forceMult, ball));

void ButtonGolfBallLaunch::Do() {
    ball->AddForce(forceDir * forceMult, ForceMode::VelocityChange);
}
