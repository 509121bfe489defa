#pragma once

#include "platform/math/Math.h"

#include <optional>

struct Ray {
    Vector3 origin{};
    Vector3 direction = Vec3::FORWARD; ///< Of length 1.

    Vector3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal = Vec3::UP; ///< Of length 1.
    float offset = 0;          ///< The origin's signed distance from the plane.

    static Plane Through(Vector3 point, Vector3 normal);

    /// Positive on the side that the normal points to.
    float SignedDistance(Vector3 point) const { return Dot(normal, point) + offset; }
    /// How far along the ray it meets the plane, if it does.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// A box along the axes.
struct Bounds {
    Vector3 center{};
    Vector3 extents{}; ///< Half the size.

    static Bounds FromCorners(Vector3 low, Vector3 high);

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }

    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The box around this one once it is transformed.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// Whether the segment from `from` to `to` passes through the box.
bool Crosses(Vector3 from, Vector3 to, const Bounds& box);

/// A rectangle, from its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    friend bool operator==(Rect, Rect) = default;
};
