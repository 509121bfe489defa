/*
 * Looks up a colour between timed stops and reads those stops from content, keeping them in rising
 * time as the binary search requires.
 */
#include "platform/math/Gradient.h"

#include "platform/content/Codec.h"

Color Gradient::Evaluate(float time) const {
    if (_stops.empty())
        return Color::WHITE;
    const auto to = std::ranges::upper_bound(_stops, time, {}, &Stop::time);
    if (to == _stops.begin())
        return _stops.front().color;
    if (to == _stops.end())
        return _stops.back().color;
    // The earlier stop's time is at most `time` and the later one's is greater, so they differ.
    return Lerp(to[-1].color, to->color, InverseLerp(to[-1].time, to->time, time));
}

void Gradient::Read(const Node& node, Reader& reader) {
    _stops.clear();
    const std::span<const Node> items = node.Items();
    for (const Node& item : items) {
        const std::span<const Node> pair = item.Items();
        // Only a list of exactly two is a time and a colour; anything else is read whole as a
        // colour.
        const bool timed = pair.size() == 2;
        const float evenTime = InverseLerp(0, static_cast<float>(items.size() - 1), static_cast<float>(_stops.size()));
        const Stop stop{timed ? pair[0].AsFloat() : evenTime, reader.Read<Color>(timed ? pair[1] : item)};
        if (!_stops.empty() && stop.time < _stops.back().time)
            item.Fail("a gradient's times must rise");
        _stops.push_back(stop);
    }
}
