/*
 * Registers `Canvas` with `eventCamera`, whose full type comes from `Camera.h`.
 */
#include "platform/input/pointer/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Canvas, FIELDS(eventCamera));
