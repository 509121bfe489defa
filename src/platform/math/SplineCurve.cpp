/*
 * Turns a list of points into a line that can be walked at an even pace. SetPoints samples every
 * segment and adds up the chords into _distances; Locate searches that table for a parameter, and
 * PositionIn evaluates the segment it finds. Lengths are those of the chords, so a bend measures
 * slightly short.
 */
#include "platform/math/SplineCurve.h"

#include "platform/math/Curve.h"

namespace {

constexpr int SAMPLES_PER_SEGMENT = 16;
constexpr float SAMPLE_STEP = 1.0f / SAMPLES_PER_SEGMENT;

} // namespace

void SplineCurve::SetPoints(std::span<const Vector3> points, SplineInterpolation interpolation, bool closed) {
    _points.assign(points.begin(), points.end());
    _interpolation = interpolation;
    _closed = closed;

    // One entry for the start, then 16 for each segment: 3 segments make 49, and neighbours share
    // the entry where they meet.
    _distances.assign(1, 0.0f);
    for (int segment = 0; segment < SegmentCount(); ++segment) {
        Vector3 previous = Point(segment);
        for (int sample = 1; sample <= SAMPLES_PER_SEGMENT; ++sample) {
            const Vector3 position = PositionIn(segment, static_cast<float>(sample) * SAMPLE_STEP);
            _distances.push_back(_distances.back() + Distance(previous, position));
            previous = position;
        }
    }
}

int SplineCurve::SegmentCount() const {
    const int count = static_cast<int>(_points.size());
    return count < 2 ? 0 : _closed ? count : count - 1;
}

float SplineCurve::SegmentLength(int segment) const {
    const auto first = static_cast<std::size_t>(segment * SAMPLES_PER_SEGMENT);
    return _distances.at(first + SAMPLES_PER_SEGMENT) - _distances.at(first);
}

SplineCurve::Place SplineCurve::Locate(float parameter) const {
    if (SegmentCount() == 0)
        return {};
    const float distance = std::isnan(parameter) ? 0 : Clamp01(parameter) * Length();
    // The first and last entries stay out of the search, so after[-1] and *after exist even at the
    // ends. On a straight segment 16 long, parameter 0.5 gives distance 8, finds the entry 9, and
    // yields sample 8 and fraction 8/16.
    const auto after = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const int sample = static_cast<int>(after - _distances.begin()) - 1;
    const int segment = sample / SAMPLES_PER_SEGMENT;
    const float samples = static_cast<float>(sample % SAMPLES_PER_SEGMENT) + InverseLerp(after[-1], *after, distance);
    return {segment, (segment + 1) % static_cast<int>(_points.size()), samples * SAMPLE_STEP};
}

Vector3 SplineCurve::PositionAt(float parameter) const {
    if (SegmentCount() == 0)
        return _points.empty() ? Vec3::ZERO : _points.front();
    const Place place = Locate(parameter);
    return PositionIn(place.from, place.fraction);
}

Vector3 SplineCurve::TangentAt(float parameter) const {
    if (SegmentCount() == 0)
        return Vec3::ZERO;
    // A fraction of the segment, not a length. Near a segment's ends one probe falls outside 0..1,
    // where PositionIn extends the same curve.
    constexpr float REACH = 0.01f;
    const Place place = Locate(parameter);
    return Normalized(PositionIn(place.from, place.fraction + REACH) - PositionIn(place.from, place.fraction - REACH));
}

// Projects the point onto each chord and keeps the nearest, the earlier one on a tie. The index
// must advance in the order in which SetPoints filled _distances.
float SplineCurve::ClosestParameter(Vector3 point) const {
    float nearest = INFINITE;
    float distanceAlong = 0;
    std::size_t index = 0;
    for (int segment = 0; segment < SegmentCount(); ++segment) {
        Vector3 from = Point(segment);
        for (int sample = 1; sample <= SAMPLES_PER_SEGMENT; ++sample, ++index) {
            const Vector3 to = PositionIn(segment, static_cast<float>(sample) * SAMPLE_STEP);
            const float fraction = InverseLerp(0, LengthSquared(to - from), Dot(point - from, to - from));
            const float gap = LengthSquared(point - Lerp(from, to, fraction));
            if (gap < nearest) {
                nearest = gap;
                distanceAlong = Lerp(_distances[index], _distances[index + 1], fraction);
            }
            from = to;
        }
    }
    return InverseLerp(0, Length(), distanceAlong);
}

Vector3 SplineCurve::PositionIn(int segment, float fraction) const {
    const Vector3 from = Point(segment), to = Point(segment + 1);
    if (_interpolation == SplineInterpolation::Linear)
        return LerpUnclamped(from, to, fraction);

    // Each tangent is as long as this segment's share of its two neighbours, so uneven spacing makes no loops.
    const float length = Distance(from, to);
    // With a neighbour 3 away and this segment 1 long, all in line, the span of 4 times the share
    // of 1/4 gives a tangent of 1.
    const auto tangent = [length](Vector3 before, Vector3 at, Vector3 after) {
        return (after - before) * InverseLerp(0, Distance(before, at) + Distance(at, after), length);
    };
    return Hermite(from, tangent(Point(segment - 1), from, to), to, tangent(from, to, Point(segment + 2)), fraction);
}

// Takes the indices just outside the line that PositionIn asks for: a closed line wraps them, an
// open one repeats its end point. Needs at least one point.
Vector3 SplineCurve::Point(int index) const {
    const int count = static_cast<int>(_points.size());
    return _points[static_cast<std::size_t>(_closed ? (index + count) % count : ClampInt(index, 0, count - 1))];
}
