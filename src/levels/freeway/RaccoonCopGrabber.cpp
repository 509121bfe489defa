#include "levels/freeway/RaccoonCopGrabber.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(RaccoonCopGrabber, FIELDS(canGrab));
