/*
 * Hides the object at start and launches it when the hinge first opens past hingeMaxAngle. _dumped
 * stays set, so later swings launch nothing.
 */
#include "props/launchers/Dumpster.h"

#include "platform/physics/joints/HingeJoint.h"
#include "platform/scene/Register.h"
#include "props/launchers/Launcher.h"

REGISTER_COMPONENT(Dumpster, FIELDS(launcher, launchObject, launchForce, hingeMaxAngle));

void Dumpster::OnStart() {
    launchObject->SetActive(false);
}

void Dumpster::OnUpdate() {
    const Ref<HingeJoint> hinge = Get<HingeJoint>();
    if (_dumped || !hinge || hinge->Angle() <= hingeMaxAngle)
        return;
    _dumped = true;
    launcher->Launch(launchObject, launchForce);
}
