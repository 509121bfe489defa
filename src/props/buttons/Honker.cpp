#include "props/buttons/Honker.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(Honker, FIELDS(soundName, squashRatio));
