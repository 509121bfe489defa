#pragma once

#include "platform/math/Math.h"

#include <initializer_list>
#include <vector>

class Node;
class Reader;

/// A value over time, smooth through its keys and never beyond them. It is level before the first key and after the
/// last. Content writes `[[time, value], ...]`, values spread evenly over 0..1 (`[0, 1, 0]`), or an `EaseType` name.
class Curve {
public:
    /// Zero everywhere.
    Curve() = default;
    /// Each key is a time and a value, by rising time. Two keys make a straight line.
    Curve(std::initializer_list<Vector2> keys) : _keys(keys) {}

    float Evaluate(float time) const;
    bool Empty() const { return _keys.empty(); }

    void Read(const Node& node, Reader& reader);

private:
    std::vector<Vector2> _keys;
};

/// The slope at a key, between stretches of these slopes, with which a cubic passes smoothly and does not overshoot.
float MonotoneSlope(float before, float after);

/// The cubic that leaves `from` and reaches `to` with the given tangents, at `t` in 0..1.
template <class T>
T Hermite(T from, T fromTangent, T to, T toTangent, float t) {
    const float rest = 1 - t;
    return (from * (1 + 2 * t) + fromTangent * t) * (rest * rest) + (to * (3 - 2 * t) - toTangent * rest) * (t * t);
}
