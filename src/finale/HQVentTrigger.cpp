/*
 * Registers the vent target, which passes each hit to its `onVentHit` listeners.
 */
#include "finale/HQVentTrigger.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(HQVentTrigger, FIELDS(onVentHit));
