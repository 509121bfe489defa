/*
 * Turns a body upright with a torque aimed at where its up axis is about to be, which damps the
 * swing.
 */
#include "props/flight/HoverStabilizer.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HoverStabilizer, FIELDS(stability, speed));

void HoverStabilizer::KeepUpright(Rigidbody& body, float stability, float speed) {
    if (speed == 0)
        return;
    const Vector3 spin = body.AngularVelocity();
    // With a stability of 0.5 and a speed of 5 it looks 0.1 seconds ahead, so a spin of 2 radians
    // a second turns the axis by 0.2.
    const Vector3 predictedUp = AngleAxis(Length(spin) * RAD_TO_DEG * stability / speed, spin) * body.Owner().Up();
    // The cross product grows with the sine of the tilt and is 0 when upright.
    body.AddTorque(Cross(predictedUp, Vec3::UP) * (speed * speed));
}

void HoverStabilizer::OnPhysicsStep() {
    KeepUpright(*Get<Rigidbody>(), stability, speed);
}
