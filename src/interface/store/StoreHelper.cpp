/*
 * Passes a scene event's request on to the shared store, and fires its own event list on
 * completion.
 */
#include "interface/store/StoreHelper.h"

#include "core/RM.h"
#include "interface/store/NuvStore.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(StoreHelper, FIELDS(onCompleteStore), OPERATIONS(PlayStoreRoutine));

void StoreHelper::PlayStoreRoutine() {
    RM::nuvStore->PlayStoreRoutine([self = Ref(this)] { self->onCompleteStore.Invoke(); });
}
