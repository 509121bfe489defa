#pragma once

#include "platform/math/Math.h"

struct RespawnInfo {
    Vector3 alternateSpawnLocation{}; ///< Zero for the place where the object started.
};
