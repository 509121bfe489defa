#pragma once

#include "platform/math/Color.h"

#include <initializer_list>
#include <vector>

class Node;
class Reader;

/// A colour over 0..1, blended between stops.
/// Content writes `[[0, red], [0.2, "#ffffff00"], ...]`, or colours alone to spread them evenly.
class Gradient {
public:
    struct Stop {
        float time = 0;
        Color color;
    };

    /// White everywhere.
    Gradient() = default;
    /// By rising time.
    Gradient(std::initializer_list<Stop> stops) : _stops(stops) {}

    Color Evaluate(float time) const;

    void Read(const Node& node, Reader& reader);

private:
    std::vector<Stop> _stops;
};
