/*
 * Registers `Light` as a component, with its five fields by name.
 */
#include "platform/render/Light.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(Light, FIELDS(type, color, intensity, range, spotAngle));
