#pragma once

#include "platform/math/Math.h"

/// A lazy sway: once from side to side while it goes twice up and down, half as far.
class FigureOfEight {
public:
    /// Keeps several of them out of step.
    void RandomizePhases();
    /// Within 1 of zero in x, and within 0.5 in y.
    Vector2 At(float radians) const;

private:
    Vector2 _phases{};
};
