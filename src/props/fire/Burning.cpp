#include "props/fire/Burning.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(Burning, FIELDS(lifetime));
