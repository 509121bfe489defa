/*
 * Evaluates a keyed curve by finding the two keys around a time and joining them with a cubic, and
 * reads such keys from content. A named easing is sampled into ordinary keys when read, so
 * evaluation has one path.
 */
#include "platform/math/Curve.h"

#include "platform/content/Codec.h"
#include "platform/math/Easing.h"

namespace {

constexpr int EASING_STRETCHES = 48;

std::vector<Vector2> SampleEasing(EaseType type) {
    std::vector<Vector2> keys;
    for (int i = 0; i <= EASING_STRETCHES; ++i) {
        const float time = static_cast<float>(i) / EASING_STRETCHES;
        keys.emplace_back(time, Easing::Evaluate(type, time));
    }
    return keys;
}

float Slope(Vector2 from, Vector2 to) {
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

} // namespace

// The harmonic mean leans towards the gentler slope: 1 and 3 give 1.5. At a peak, a dip or a level
// stretch it is 0.
float MonotoneSlope(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // Finds the first key strictly later than `time`, so `span` below is above zero even where
    // keys share a time.
    const auto to = std::ranges::upper_bound(_keys, time, {}, [](Vector2 key) { return key.x; });
    if (to == _keys.begin())
        return _keys.front().y;
    if (to == _keys.end())
        return _keys.back().y;

    const auto from = to - 1;
    const float slope = Slope(*from, *to);
    const float leaving = from == _keys.begin() ? slope : MonotoneSlope(Slope(from[-1], *from), slope);
    const float arriving = to + 1 == _keys.end() ? slope : MonotoneSlope(slope, Slope(*to, to[1]));
    const float span = to->x - from->x;
    return Hermite(from->y, leaving * span, to->y, arriving * span, (time - from->x) / span);
}

void Curve::Read(const Node& node, Reader& reader) {
    if (node.IsScalar() && !node.IsNumber()) {
        _keys = SampleEasing(reader.Read<EaseType>(node));
        return;
    }
    _keys.clear();
    const std::span<const Node> items = node.Items();
    for (const Node& item : items) {
        // Three items get the times 0, 0.5 and 1; a single one gets 0.
        const float evenTime = InverseLerp(0, static_cast<float>(items.size() - 1), static_cast<float>(_keys.size()));
        const Vector2 key = item.IsList() ? reader.Read<Vector2>(item) : Vector2(evenTime, item.AsFloat());
        if (!_keys.empty() && key.x < _keys.back().x)
            item.Fail("a curve's times must rise");
        _keys.push_back(key);
    }
}
