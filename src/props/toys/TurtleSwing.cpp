/*
 * Pushes the swing's body and plays a sound when pressed.
 */
#include "props/toys/TurtleSwing.h"

#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(TurtleSwing, BASE(Button), FIELDS(swing, pushForce, pushSound, canPush), OPERATIONS(ResetPush));

void TurtleSwing::Do() {
    constexpr float REST_SECONDS = 1;
    // Testing also clears the flag, so further presses are ignored until ResetPush runs a second
    // later.
    if (!std::exchange(canPush, false))
        return;
    swing->AddForce(Vec3::FORWARD * pushForce);
    Audio::PlayAt(pushSound, Vec3::ZERO);
    CallAfter("ResetPush", REST_SECONDS);
}
