/*
 * Ties a launcher to one object and two ways of sending it off, each with settings of its own;
 * type decides which are read.
 */
#pragma once

#include "props/launchers/Launcher.h"

/// A launcher for one particular object.
class LauncherUnique final : public Launcher {
public:
    enum class LaunchType { LaunchByVelocity, LaunchToPosition };

    Ref<SceneObject> objectToLaunch;
    LaunchType type = LaunchType::LaunchByVelocity;
    Vector2 launchForceRange{1, 2}; ///< Speeds.
    // Needed only for LaunchToPosition.
    Ref<SceneObject> landingPosition;
    Vector2 launchToPositionAirtime{2, 3}; ///< Seconds.

    void LaunchUnique();
    bool GetLaunchVelocity() const { return type == LaunchType::LaunchByVelocity; }
    bool GetLaunchToPosition() const { return type == LaunchType::LaunchToPosition; }
};
