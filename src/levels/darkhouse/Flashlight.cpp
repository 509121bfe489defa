#include "levels/darkhouse/Flashlight.h"

#include "core/RM.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Flashlight, FIELDS(turnedOn, timePerBattery), OPERATIONS(OnCollectBattery));

void Flashlight::OnStart() {
    RM::flashlight = this;
}

void Flashlight::OnCollectBattery() {
    turnedOn = true;
    timeLeft = timePerBattery;
}
