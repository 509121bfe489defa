/*
 * Triggers the ButtonToCam on its own object, which is looked up at each call, so the object must
 * carry one.
 */
#include "dialogue/cast/NuvDialogShot.h"

#include "platform/scene/Register.h"
#include "presentation/camera/ButtonToCam.h"

REGISTER_COMPONENT(NuvDialogShot, FIELDS(shotID), OPERATIONS(DoBtc, UpdateName));

Ref<ButtonToCam> NuvDialogShot::BTC() const {
    return Get<ButtonToCam>();
}

void NuvDialogShot::DoBtc() const {
    BTC()->Do();
}

void NuvDialogShot::UpdateName() {
    Owner().SetName("DialogShot_" + shotID);
}
