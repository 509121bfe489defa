#include "platform/math/Noise.h"

#include <algorithm>
#include <cmath>

#include <stb/stb_perlin.h>

namespace {

constexpr float PERIOD = 256.0f;

/// Between two lattice planes, so that whole-numbered seeds do not all cross 0.5 at the same moments.
constexpr float SLICE = 0.37f;

/// Brings the slice's usual swing out to about 0..1.
constexpr float GAIN = 0.65f;

/// Keeps huge seeds, such as hashes, within what the lattice can index.
float Wrapped(float coordinate) {
    return std::isfinite(coordinate) ? std::fmod(coordinate, PERIOD) : 0.0f;
}

} // namespace

float PerlinNoise(float x, float y) {
    return std::clamp(0.5f + GAIN * stb_perlin_noise3(Wrapped(x), Wrapped(y), SLICE, 0, 0, 0), 0.0f, 1.0f);
}
