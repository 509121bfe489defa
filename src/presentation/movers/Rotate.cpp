/*
 * Turns the object a little each frame, and leaves the bobbing to a tween that is started once and
 * runs to and fro by itself.
 */
#include "presentation/movers/Rotate.h"

#include "platform/animation/Tween.h"
#include "platform/math/Random.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Rotate,
                   FIELDS(speed, axisX, axisY, axisZ, negative, local, useUnscaledTime, startRandomRot, flyShake,
                          shakeTime, shakeHeight),
                   OPERATIONS(FlyShake));

void Rotate::OnStart() {
    if (startRandomRot)
        Owner().RotateLocal(Euler(0, static_cast<float>(Random::RangeInt(0, 360)), 0));
    // A random wait of up to one leg keeps objects that start together from bobbing in step.
    if (flyShake)
        CallAfter("FlyShake", Random::Range(0, shakeTime));
}

void Rotate::OnUpdate() {
    const float angle = (negative ? -speed : speed) * (useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // The flags count as 0 or 1, so axes that are not chosen get no turn: a speed of 90 over 0.02
    // seconds, about y alone, gives (0, 1.8, 0).
    const Quaternion turn = Euler(Vector3(axisX, axisY, axisZ) * angle);
    if (local)
        Owner().RotateLocal(turn);
    else
        Owner().Rotate(turn);
}

void Rotate::FlyShake() {
    Tween::MoveBy(Owner(), Vec3::UP * shakeHeight, shakeTime).Eased(EaseType::EaseInOutElastic).PingPong();
}
