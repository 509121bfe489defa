/*
 * Registers the hotspot component, with its cursor type as a field.
 */
#include "core/input/CursorHotspot.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(CursorHotspot, FIELDS(type));
