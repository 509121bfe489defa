#pragma once

#include "platform/render/renderers/Ribbon.h"

#include <vector>

/// A line left behind its object as it moves. It starts at the object and ends at the oldest point.
class TrailRenderer final : public Ribbon {
public:
    float time = 5;                 ///< Seconds that a point lasts.
    float minVertexDistance = 0.1f; ///< How far the object moves between points.
    bool emitting = true;

    void Clear() { _points.clear(); }

private:
    struct Point {
        Vector3 position;
        double laidAt;
    };

    void OnLateUpdate() override;
    void ListPoints(std::vector<Vector3>& points) const override;

    std::vector<Point> _points; ///< Newest first.
};
