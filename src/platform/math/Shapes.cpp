/*
 * Answers questions about rays, planes and boxes along the axes. A box is kept as centre and half
 * size, so growing one goes through its corners and ends in FromCorners.
 */
#include "platform/math/Shapes.h"

#include <algorithm>
#include <cmath>

Plane Plane::Through(Vector3 point, Vector3 normal) {
    normal = Normalized(normal);
    return {normal, -Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float distance = -SignedDistance(ray.origin) / Dot(ray.direction, normal);
    // A ray parallel to the plane divides by zero above; the infinity or NaN that results fails
    // these tests, as does a plane behind the ray.
    return distance >= 0 && distance < INFINITE ? std::optional(distance) : std::nullopt;
}

Bounds Bounds::FromCorners(Vector3 low, Vector3 high) {
    return {(low + high) * 0.5f, glm::abs(high - low) * 0.5f};
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return glm::clamp(point, Min(), Max());
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate({point, Vec3::ZERO});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Summing absolute columns gives the farthest reach on each world axis, so turning a box can
    // only keep or loosen its fit.
    Vector3 reach{};
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vector3(matrix[axis])) * extents[axis];
    return {TransformPoint(matrix, center), reach};
}

bool Crosses(Vector3 from, Vector3 to, const Bounds& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], step = to[axis] - from[axis];
        const float low = box.Min()[axis], high = box.Max()[axis];
        if (std::abs(step) < 1e-6f) {
            if (start < low || start > high)
                return false;
            continue;
        }
        // A negative step meets the high side first: going from 4 to 0 through 1..2 gives a = 0.75
        // and b = 0.5, hence the sorting below.
        const float a = (low - start) / step, b = (high - start) / step;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave)
            return false;
    }
    return true;
}
