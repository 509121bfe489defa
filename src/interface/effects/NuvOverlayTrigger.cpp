/*
 * Passes an amount of 1 or 0 for its overlay type to the shared manager, at once when the time is
 * not above 0, otherwise as a routine that this component starts.
 */
#include "interface/effects/NuvOverlayTrigger.h"

#include "core/RM.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(NuvOverlayTrigger, FIELDS(overlayType, setTime, clearTime, setOnStart),
                   OPERATIONS(SetOverlay, ClearOverlay));

void NuvOverlayTrigger::OnStart() {
    if (setOnStart)
        SetOverlay();
}

void NuvOverlayTrigger::ChangeTo(float amount, float time) {
    if (time > 0)
        StartRoutine(RM::nuvOverlayManager->SetOverlayProperty(overlayType, amount, time, EaseType::EaseOutExpo));
    else
        RM::nuvOverlayManager->SetOverlayProperty(overlayType, amount);
}
