/*
 * Forwards scene events to the shared rumble manager, with the strength and length set in the
 * scene.
 */
#include "core/services/NuvRumbleHelper.h"

#include "core/RM.h"
#include "core/services/NuvRumbleManager.h"
#include "platform/scene/Register.h"

REGISTER_RECORD(RumbleInfo, FIELDS(intensity, duration));
REGISTER_COMPONENT(NuvRumbleHelper, FIELDS(intensity, duration, rumbles), OPERATIONS(Rumble, RumbleIndex));

void NuvRumbleHelper::Rumble() {
    RM::nuvRumbleManager->RumbleStartPriority(intensity, duration);
}

void NuvRumbleHelper::RumbleIndex(int index) {
    // The signed size lets a negative index be compared as it is, so -1 and an index equal to the
    // size both end here.
    if (index < 0 || index >= std::ssize(rumbles))
        return;
    const RumbleInfo& rumble = rumbles[static_cast<std::size_t>(index)];
    RM::nuvRumbleManager->RumbleStartPriority(rumble.intensity, rumble.duration);
}
