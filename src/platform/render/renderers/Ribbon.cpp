/*
 * Builds a strip two vertices wide through the points that a derived class lists. Those points are
 * in world space, so the mesh is submitted with an identity matrix. Both the bounds and the
 * drawing list the points afresh, and the mesh is rebuilt at each submission because its facing
 * depends on the camera.
 */
#include "platform/render/renderers/Ribbon.h"

#include "platform/render/DrawList.h"
#include "platform/render/StandardMeshes.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Ribbon, BASE(Renderer), FIELDS(startWidth, endWidth, startColor, endColor, flat),
                   OPERATIONS(SetWidth));

Bounds Ribbon::WorldBounds() const {
    const std::vector<Vector3>& points = WorldPoints();
    if (points.empty())
        return {Owner().Position()};
    Bounds bounds{points.front()};
    for (const Vector3 point : points)
        bounds.Encapsulate(point);
    // The points are only the middle line; half the greater width covers the edges on either side.
    bounds.extents += std::max(startWidth, endWidth) / 2;
    return bounds;
}

void Ribbon::Submit(DrawList& list) {
    const std::vector<Vector3>& points = WorldPoints();
    if (points.size() < 2)
        return;
    Build(points, list);
    list.Add(*this, _mesh, Matrix4(1));
}

Material& Ribbon::DefaultMaterial() const {
    return Material::Standard("Line");
}

const std::vector<Vector3>& Ribbon::WorldPoints() const {
    // `ListPoints` expects an empty list. The reference returned holds good until the next call
    // refills it.
    _worldPoints.clear();
    ListPoints(_worldPoints);
    return _worldPoints;
}

void Ribbon::Build(const std::vector<Vector3>& points, const DrawList& list) {
    // The whole length is needed first, to turn distance into a fraction: segments of 1 and 3 put
    // the points at 0, 0.25 and 1.
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Distance(points[i - 1], points[i]);

    _mesh.vertices.clear();
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first point has nothing behind it and the last nothing ahead, so that difference is
        // zero there.
        const Vector3 behind = points[i] - points[i == 0 ? i : i - 1];
        const Vector3 ahead = points[std::min(i + 1, points.size() - 1)] - points[i];
        travelled += Length(behind);
        const float along = InverseLerp(0, length, travelled);
        const Vector3 normal = flat ? Vec3::UP : -list.SightTo(points[i]);
        // Both directions are normalized before they are added, so the edge bisects the corner
        // however unequal the two segments are.
        const Vector3 right = Normalized(Cross(normal, Normalized(behind) + Normalized(ahead)));
        const Vector3 half = right * (Lerp(startWidth, endWidth, along) / 2);
        const Color tint = Lerp(startColor, endColor, along);
        _mesh.vertices.push_back({points[i] - half, normal, tint, {along, 0}});
        _mesh.vertices.push_back({points[i] + half, normal, tint, {along, 1}});
    }
    StandardMeshes::JoinRows(_mesh, 2);
    _mesh.MarkChanged();
}
