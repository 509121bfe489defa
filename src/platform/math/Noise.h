#pragma once

/// Smooth two-dimensional gradient noise in 0..1, averaging 0.5, with features about one unit apart.
float PerlinNoise(float x, float y);
