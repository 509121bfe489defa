#include "props/water/GrowingPlant.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(GrowingPlant, FIELDS(fruits, fruitGrowFactor, plant, plantStartY, plantGrowSpeed));
