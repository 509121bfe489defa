/*
 * Sets objects off once, as they are created: with a push, a random turn or twist, or a fixed
 * rotation.
 */
#include "props/motion/StartingMotion.h"

#include "core/util/Utils.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(StartWithForce, FIELDS(forceDir, forceMult));
REGISTER_COMPONENT(StartRandomTorque, FIELDS(rotation, torque, torqueVal, useTorqueMin, torqueValMin));
REGISTER_COMPONENT(SetJointStartRotation, FIELDS(startRotation));

void StartWithForce::OnCreate() {
    constexpr float FORCE_UNIT = 100;
    Get<Rigidbody>()->AddForce(forceDir * (forceMult * FORCE_UNIT));
}

void StartRandomTorque::OnCreate() {
    if (rotation)
        Owner().SetRotation(Random::Rotation());
    // The three draws are separate, so each axis gets its own size and sign.
    if (torque)
        Get<Rigidbody>()->AddRelativeTorque(Vector3{DrawTorque(), DrawTorque(), DrawTorque()});
}

float StartRandomTorque::DrawTorque() const {
    // With torqueValMin 0.1 and torqueVal 0.5, the result lies in 0.1..0.5 or -0.5..-0.1, which
    // rules out a twist near 0.
    const float size = Random::Range(useTorqueMin ? torqueValMin : 0, torqueVal);
    return Utils::GetRandomBool() ? size : -size;
}

void SetJointStartRotation::OnCreate() {
    Owner().SetEulerAngles(startRotation);
}
