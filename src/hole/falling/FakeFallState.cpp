/*
 * Registers three components that have neither fields nor operations.
 */
#include "hole/falling/FakeFallState.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(FakeFallState);
REGISTER_COMPONENT(EatingLoop);
REGISTER_COMPONENT(Combinations);
