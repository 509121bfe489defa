#pragma once

#include "platform/math/Math.h"

/// How far the cursor is from the middle of the screen, eased, as -0.5..0.5 on x and y. Close-ups and the phone lean
/// with it. With touch there is no cursor, and it is 0.5 on z alone.
Vector3 CursorLean();
