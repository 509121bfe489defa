#include "finale/NuvQuadcopterController.h"

#include "core/RM.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(NuvQuadcopterController, FIELDS(uiActive));

void NuvQuadcopterController::OnStart() {
    RM::nuvQuadcopterController = this;
}
