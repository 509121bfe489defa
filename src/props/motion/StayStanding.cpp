/*
 * Turns the object to a fixed heading again and again, at intervals of turnFrequency, while
 * stayStanding is set.
 */
#include "props/motion/StayStanding.h"

#include "core/Globals.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(StayStanding, FIELDS(stayStanding, lookPoint), OPERATIONS(NewDirection));

void StayStanding::OnStart() {
    CallRepeating("NewDirection", 0, Globals::turnFrequency);
}

void StayStanding::NewDirection() const {
    // Adding the position makes lookPoint a direction, the same wherever the object stands.
    if (stayStanding)
        Owner().LookAt(Owner().Position() + lookPoint);
}
