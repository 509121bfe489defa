#pragma once

#include "platform/math/Math.h"

#include <cstdint>
#include <vector>

/// A small generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// 0..1.
    float Value();
    float Range(float low, float high);
    /// Excludes `high`; an empty range gives `low`.
    int RangeInt(int low, int high);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    std::uint64_t _state;
};

/// The game's one generator, seeded by the engine. Draw from it in separate statements: the order in which a call's
/// arguments are evaluated is the compiler's choice.
namespace Random {

void Seed(std::uint64_t seed);
float Value();
float Range(float low, float high);
/// Between a tuning range's x and y.
float Range(Vector2 range);
/// Excludes `high`; an empty range gives `low`.
int RangeInt(int low, int high);
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

/// Any one of them. An empty list abandons the caller, as an empty `Ref` does.
template <class T>
const T& Pick(const std::vector<T>& choices) {
    return choices.at(RangeInt(0, static_cast<int>(choices.size())));
}

} // namespace Random
