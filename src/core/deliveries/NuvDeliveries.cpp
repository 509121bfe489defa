/*
 * Registers the menu type under its base, adding no behaviour.
 */
#include "core/deliveries/NuvDeliveries.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(NuvDeliveries, BASE(NuvMenu));
