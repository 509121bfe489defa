/*
 * Holds the storage of the switches and gives them their first values through one function, which
 * runs once at start-up and again whenever a run ends.
 */
#include "core/Globals.h"

#include "platform/base/PerRun.h"

namespace Globals {

bool shipping, festivalMode, debugMode, recordMode;
float idleTimeBeforeReset;
bool disableCursor, disableGameUI, disableBoundsCamTracking;
bool debugShowCameraCollision, debugShowCollision;
bool useDepthOfField, enableShadows;

namespace {

void SetFirstValues() {
    shipping = true;
    idleTimeBeforeReset = 120;
    festivalMode = debugMode = recordMode = false;
    disableCursor = disableGameUI = disableBoundsCamTracking = false;
    debugShowCameraCollision = debugShowCollision = false;
    useDepthOfField = enableShadows = true;
}

// Until this initializer runs the switches are all zero, so static initializers elsewhere cannot
// count on `shipping` being true.
[[maybe_unused]] const bool initialized = [] {
    SetFirstValues();
    return AtEndOfEveryRun(SetFirstValues);
}();

} // namespace
} // namespace Globals
