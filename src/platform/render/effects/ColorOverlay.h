#pragma once

#include "platform/math/Color.h"

/// One colour over the whole picture, for flashes and fades. It runs on scaled time, and a new scene clears it.
namespace ColorOverlay {

void Set(Color color);
/// From the colour that it has now.
void FadeTo(Color color, float seconds);
/// Takes the colour at once, and fades to clear.
void Flash(Color color, float seconds);
Color Current();

} // namespace ColorOverlay
