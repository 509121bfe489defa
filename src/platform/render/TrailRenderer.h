#pragma once

#include "platform/render/Ribbon.h"

#include <deque>

/// A line left behind its object as it moves. It starts at the object and ends at the oldest point.
class TrailRenderer final : public Ribbon {
public:
    float time = 5;                 ///< Seconds that a point lasts.
    float minVertexDistance = 0.1f; ///< How far the object moves between points.
    bool emitting = true;

    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

private:
    struct Point {
        Vector3 position;
        double laidAt;
    };

    void OnLateUpdate() override;
    std::vector<Vector3> WorldPoints() const override;

    std::deque<Point> _points; ///< Newest first.
};
