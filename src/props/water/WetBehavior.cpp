#include "props/water/WetBehavior.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(WetBehavior, FIELDS(satLevel, satSpeed, drying));

void WetBehavior::AddWet() {
    if (satLevel < 1)
        satLevel += satSpeed * Time::Delta();
    drying = false;
}
