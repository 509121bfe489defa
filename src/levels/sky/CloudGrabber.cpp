/*
 * A trigger entry is filtered down to rising swallowable bodies, which then either switch the
 * grabbing off or go on to the teleport, which can also be called by itself as an operation.
 */
#include "levels/sky/CloudGrabber.h"

#include "hole/FallState.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(CloudGrabber, FIELDS(grabActive, depositBox, cloudGrabber), OPERATIONS(TeleportIntoDepositBox));

void CloudGrabber::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    // Only upward motion counts, so a thing that falls back through the trigger is left alone.
    if (!body || !body->Get<FallState>() || body->Velocity().y <= 0 || !grabActive)
        return;
    if (&body->Owner() == cloudGrabber.Get()) {
        Log::Info("Caught cloud grabber, turning off");
        grabActive = false;
        return;
    }
    TeleportIntoDepositBox(body->Owner());
}

void CloudGrabber::TeleportIntoDepositBox(Ref<SceneObject> thing) {
    Log::Info("Cloud grabbed object");
    const Vector3 spread = depositBox->LocalScale();
    // The scale serves as a half-width: an x scale of 2 scatters things from -2 to 2 around the
    // box.
    thing->SetPosition(depositBox->Position() +
                       Vector3(Random::Range(-spread.x, spread.x), 0, Random::Range(-spread.z, spread.z)));
    if (const Ref<Rigidbody> body = thing->Get<Rigidbody>())
        body->SetVelocity(Vec3::ZERO);
    thing->RotateLocal(AngleAxis(90, Vec3::FORWARD));
}
