#pragma once

#include "platform/base/Time.h"

/// A pivot lower than this is on its way down the hole. Props stand on their pivots, and rest a hair either side of 0.
inline constexpr float BELOW_GROUND_Y = -0.1f;

/// Some strengths and speeds are tuned as so much a frame, at this frame rate.
inline constexpr float TUNED_FRAME_RATE = 60;
/// Turns such a force into one that is added once a physics step.
inline constexpr float TUNED_FRAMES_PER_STEP = TUNED_FRAME_RATE * Time::STEP;
