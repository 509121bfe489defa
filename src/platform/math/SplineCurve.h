#pragma once

#include "platform/math/Math.h"

#include <span>
#include <vector>

enum class SplineInterpolation { Hermite, Linear };

/// A line through points, smooth or straight. Its parameter, clamped to 0..1, is the fraction of its length.
class SplineCurve {
public:
    /// A place on the line, between two of its points.
    struct Place {
        int from = 0, to = 0;
        float fraction = 0;
    };

    /// A closed line returns from the last point to the first.
    void SetPoints(std::span<const Vector3> points, SplineInterpolation interpolation = SplineInterpolation::Hermite,
                   bool closed = false);

    std::span<const Vector3> Points() const { return _points; }
    int SegmentCount() const;
    float Length() const { return _distances.empty() ? 0 : _distances.back(); }
    float SegmentLength(int segment) const;

    Place Locate(float parameter) const;
    /// The origin, for a line without points.
    Vector3 PositionAt(float parameter) const;
    /// Of length 1; zero for a line without length.
    Vector3 TangentAt(float parameter) const;
    float ClosestParameter(Vector3 point) const;

private:
    Vector3 PositionIn(int segment, float fraction) const;
    Vector3 Point(int index) const;

    std::vector<Vector3> _points;
    std::vector<float> _distances; ///< From the start to each of the evenly spaced samples of every segment.
    SplineInterpolation _interpolation = SplineInterpolation::Hermite;
    bool _closed = false;
};
