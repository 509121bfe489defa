/*
 * Generates repeatable pseudo-random numbers and shapes them into ranges, points and rotations.
 * Each result derives from `Next`, which advances the state, so the same seed and the same order
 * of calls give the same results. The free functions in `Random` share one generator, so a call to
 * one shifts what the others return next.
 */
#include "platform/math/Random.h"

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the result is below 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

float RandomGenerator::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

int RandomGenerator::RangeInt(int low, int high) {
    if (high <= low)
        return low;
    // Subtracting in 64 bits avoids overflow when the bounds are far apart. `high` itself is not
    // returned.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

Vector2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0, 2 * PI);
    // Area grows with the square of the radius, so the root keeps points from crowding at the
    // centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomGenerator::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomGenerator::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so an even height gives an even spread.
    const float height = Range(-1, 1);
    const float angle = Range(0, 2 * PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quaternion RandomGenerator::Rotation() {
    // Drawn in its own statement, because the order in which operands are evaluated is unspecified
    // and would affect repeatability.
    const Quaternion roll = AngleAxis(Range(0, 360), Vec3::FORWARD);
    return LookRotation(OnUnitSphere()) * roll;
}

namespace Random {
namespace {

RandomGenerator shared;

} // namespace

void Seed(std::uint64_t seed) {
    shared = RandomGenerator(seed);
}

float Value() {
    return shared.Value();
}

float Range(float low, float high) {
    return shared.Range(low, high);
}

float Range(Vector2 range) {
    return shared.Range(range.x, range.y);
}

int RangeInt(int low, int high) {
    return shared.RangeInt(low, high);
}

Vector2 InsideUnitCircle() {
    return shared.InsideUnitCircle();
}

Vector3 InsideUnitSphere() {
    return shared.InsideUnitSphere();
}

Vector3 OnUnitSphere() {
    return shared.OnUnitSphere();
}

Quaternion Rotation() {
    return shared.Rotation();
}

} // namespace Random
