/*
 * Sends its one object off through the base class, either forwards at a speed from
 * launchForceRange or onto landingPosition with an airtime from launchToPositionAirtime.
 */
#include "props/launchers/LauncherUnique.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(LauncherUnique, BASE(Launcher),
                   FIELDS(objectToLaunch, type, launchForceRange, landingPosition, launchToPositionAirtime),
                   OPERATIONS(LaunchUnique));

void LauncherUnique::LaunchUnique() {
    if (GetLaunchVelocity())
        Launch(objectToLaunch, launchForceRange.x, launchForceRange.y);
    else
        LaunchToPosition(objectToLaunch, landingPosition->Position(), launchToPositionAirtime.x,
                         launchToPositionAirtime.y);
}
