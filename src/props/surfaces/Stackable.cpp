/*
 * Registers a component whose presence on an object is its whole content.
 */
#include "props/surfaces/Stackable.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(Stackable);
