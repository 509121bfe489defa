/*
 * Times how long the body lies still and, once that exceeds a randomly drawn wait, throws it up
 * with a random spin and draws the next wait.
 */
#include "creatures/animals/FishBehavior.h"

#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(FishBehavior, FIELDS(maxFlapForce, maxFlapTime), OPERATIONS(Flap));

void FishBehavior::CheckFlap() {
    constexpr float STILL_SPEED = 0.05f;
    // One frame at 0.05 or faster restarts the count, so only unbroken rest adds up.
    _flapTimer = Length(Get<Rigidbody>()->Velocity()) < STILL_SPEED ? _flapTimer + Time::Delta() : 0;
    if (_flapTimer <= _flapTime)
        return;
    Flap();
    WaitForNextFlap();
}

void FishBehavior::WaitForNextFlap() {
    _flapTimer = 0;
    _flapTime = Random::Range(0, maxFlapTime);
}

void FishBehavior::Flap() {
    Rigidbody& body = *Get<Rigidbody>();
    body.AddForce(Vec3::UP * maxFlapForce, ForceMode::VelocityChange);
    body.AddTorque(Vector3{Random::Range(-2, 2), Random::Range(-2, 2), Random::Range(-2, 2)} * maxFlapForce);
}
