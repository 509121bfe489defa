#pragma once

/// Game-wide tuning, build flags and developer switches.
namespace Globals {

inline constexpr float wanderSpeed = 1.2f;
inline constexpr float chaseSpeed = 1.8f;
inline constexpr float jumpHeight = 110;
inline constexpr float chaseDist = 8;
inline constexpr float turnFrequency = 2;
inline constexpr float holeScaleFactor = 0.5f; ///< One step of the hole's growth.
inline constexpr float holeScaleTime = 0.5f;   ///< Seconds that the step takes.
inline constexpr int holeUILayer = 23;

// Switches. Their first values are in Globals.cpp, and every run begins with those.

extern bool shipping;             ///< Locks the developer tools away.
extern bool festivalMode;         ///< A short demonstration that resets itself.
extern float idleTimeBeforeReset; ///< Seconds, in festival mode.
extern bool debugMode;
extern bool recordMode; ///< For filming: lets the next three switches act.
extern bool disableCursor;
extern bool disableGameUI;
extern bool disableBoundsCamTracking;
extern bool debugShowCameraCollision;
extern bool debugShowCollision;
extern bool useDepthOfField;
extern bool enableShadows;

} // namespace Globals
