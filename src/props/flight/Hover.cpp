/*
 * Applies a damped spring at the body's pivot on each physics step, aimed at one of two heights
 * plus a sine wobble. The spring is a static method, so it also works for a body without a
 * `Hover`.
 */
#include "props/flight/Hover.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Hover, FIELDS(hoverHeight, objectFollowHeight, spring, damp, followForce, followObject, followHole,
                                 heightWobble, wobbleSpeed));

void Hover::HoldAtHeight(Rigidbody& body, float height, float spring, float damp, float maxForce) {
    constexpr float EXTRA_WEIGHT = 0.2f;
    const Vector3 pivot = body.Owner().Position();
    // Half a unit too low and rising at 1, with a spring of 100 and a damp of 10, the lift is 100
    // * 0.5 - 10 = 40.
    const float lift = Clamp(spring * (height - pivot.y) - damp * body.PointVelocity(pivot).y, -maxForce, maxForce);
    body.AddForceAtPosition(Physics::GRAVITY * (EXTRA_WEIGHT * body.mass) + Vec3::UP * lift, pivot);
}

void Hover::OnPhysicsStep() {
    Rigidbody& body = *Get<Rigidbody>();
    const bool overHole = Owner().Layer() == Layer::Fall;
    const float wobble = std::sin(Time::Now() * wobbleSpeed) * heightWobble;
    HoldAtHeight(body, (overHole ? objectFollowHeight : hoverHeight) + wobble, spring, damp);

    const Ref<SceneObject> followed = followHole ? RM::hole : followObject;
    // Flattened, so that the pull is level and leaves the height to the spring.
    if (overHole && followed)
        body.AddForce(WithY(followed->Position() - Owner().Position(), 0) * followForce);
}
