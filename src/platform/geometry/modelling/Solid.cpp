/*
 * Holds a solid as a plain list of triangle corners, three in a row for each triangle, with
 * nothing shared between them. Steps that change the shape move the corners and then rebuild the
 * normals through FlattenNormals. WriteTo turns the list into vertices and indices, sharing those
 * that match.
 */
#include "platform/geometry/modelling/Solid.h"

#include "platform/math/Random.h"

#include <array>
#include <map>
#include <utility>

namespace {

constexpr float SMALLEST_AREA = 1e-9f;
constexpr float WELD_DISTANCE = 1e-4f;
// About 72 degrees. The sides of a 12-sided cylinder differ by 30 and blend, while the right
// angles of a box stay sharp.
constexpr float SHARP_EDGE_COSINE = 0.3f;

/// How many of a mesh's latest vertices are searched for one that can be shared: enough for the same face.
constexpr std::size_t SHARING_WINDOW = 8;

using WeldKey = std::array<std::int64_t, 3>;

WeldKey KeyOf(Vector3 position) {
    // Rounding to a grid gives one key to points that differ by a rounding error: 0.50001 and
    // 0.50002 both fall in cell 5000.
    const Vector3 cell = position / WELD_DISTANCE;
    return {std::llround(cell.x), std::llround(cell.y), std::llround(cell.z)};
}

bool CanShare(const Vertex& a, const Vertex& b) {
    return a.position == b.position && Dot(a.normal, b.normal) > 0.9999f && a.color == b.color && a.uv == b.uv;
}

} // namespace

void Solid::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color color) {
    const Vector3 normal = Cross(b - a, c - a);
    // Triangles without area are dropped, which keeps the division from being by zero and lets
    // callers pass points that coincide.
    const float doubleArea = Length(normal);
    if (doubleArea > SMALLEST_AREA)
        for (const Vector3& position : {a, b, c})
            _corners.push_back({position, normal / doubleArea, color, {}});
}

void Solid::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

void Solid::Append(const Solid& other, const Matrix4& matrix) {
    const Vector3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const bool mirrors = Dot(Cross(x, y), z) < 0;
    // The cross products transform normals rightly under uneven scaling without an inverse, so a
    // scale of 0 on one axis causes no division by zero. Their sign turns over in a mirror, hence
    // the factor.
    const glm::mat3 normalMatrix = glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (mirrors ? -1.0f : 1.0f);

    // `other` must be a different solid, since the list being read would otherwise grow during the
    // loop.
    for (Vertex corner : other._corners) {
        corner.position = TransformPoint(matrix, corner.position);
        corner.normal = Normalized(normalMatrix * corner.normal);
        _corners.push_back(corner);
        // A mirror reverses the order of corners; once a triangle is complete, swapping its last
        // two restores it.
        if (mirrors && _corners.size() % 3 == 0)
            std::swap(_corners.end()[-1], _corners.end()[-2]);
    }
}

Bounds Solid::Measure() const {
    // Starts at a real corner, so the origin is not drawn into the bounds of a solid that lies
    // elsewhere.
    Bounds bounds{_corners.empty() ? Vec3::ZERO : _corners.front().position, {}};
    for (const Vertex& corner : _corners)
        bounds.Encapsulate(corner.position);
    return bounds;
}

void Solid::TaperAndLean(Vector2 topScale, Vector2 topShift) {
    const Bounds bounds = Measure();
    for (Vertex& corner : _corners) {
        Vector3& position = corner.position;
        // Runs from 0 at the base to 1 at the top. Halfway up, with a scale of 0.5 and a shift of
        // 1, x = 2 becomes 2 * 0.75 + 0.5 = 2.
        const float height = InverseLerp(bounds.Min().y, bounds.Max().y, position.y);
        position.x = position.x * Lerp(1, topScale.x, height) + topShift.x * height;
        position.z = position.z * Lerp(1, topScale.y, height) + topShift.y * height;
    }
    FlattenNormals();
}

void Solid::Roughen(float amount, std::uint64_t seed) {
    RandomGenerator random(seed);
    std::map<WeldKey, Vector3> moved;
    for (Vertex& corner : _corners) {
        const WeldKey key = KeyOf(corner.position);
        const auto [entry, isNew] = moved.emplace(key, corner.position);
        // The first corner at a place draws the offset and the rest reuse it, so no cracks open.
        // Corners at height 0 keep their height, which leaves the base level.
        if (isNew)
            entry->second += random.InsideUnitSphere() * Vector3(amount, key[1] == 0 ? 0 : amount, amount);
        corner.position = entry->second;
    }
    FlattenNormals();
}

void Solid::Smooth() {
    std::map<WeldKey, std::vector<Vector3>> faceNormals;
    for (const Vertex& corner : _corners) {
        std::vector<Vector3>& normals = faceNormals[KeyOf(corner.position)];
        // A flat side consists of several triangles; counting its direction once keeps it from
        // outweighing its neighbours.
        if (std::ranges::none_of(normals, [&](Vector3 normal) { return Dot(normal, corner.normal) > 0.9999f; }))
            normals.push_back(corner.normal);
    }
    for (Vertex& corner : _corners) {
        Vector3 sum{};
        // The corner's own direction is among these, so the sum is not zero.
        for (const Vector3& normal : faceNormals[KeyOf(corner.position)])
            if (Dot(normal, corner.normal) > SHARP_EDGE_COSINE)
                sum += normal;
        corner.normal = Normalized(sum);
    }
}

void Solid::MapFront() {
    const Bounds bounds = Measure();
    for (Vertex& corner : _corners)
        corner.uv = {InverseLerp(bounds.Min().x, bounds.Max().x, corner.position.x),
                     InverseLerp(bounds.Min().y, bounds.Max().y, corner.position.y)};
}

void Solid::FlattenNormals() {
    // The list is emptied first because AddTriangle fills it again. Triangles that have collapsed,
    // as at the tip of a full taper, drop out.
    const std::vector<Vertex> corners = std::exchange(_corners, {});
    for (std::size_t i = 0; i < corners.size(); i += 3)
        AddTriangle(corners[i].position, corners[i + 1].position, corners[i + 2].position, corners[i].color);
}

void Solid::WriteTo(Mesh& mesh) const {
    std::vector<Vertex>& vertices = mesh.vertices;
    vertices.clear();
    mesh.indices.clear();
    // Models are most of a level's memory: none of it is spent on room to grow.
    vertices.reserve(_corners.size());
    mesh.indices.reserve(_corners.size());
    for (const Vertex& corner : _corners) {
        // The minimum keeps the unsigned subtraction from wrapping while there are few vertices.
        // With 12, the search covers 4 to 11.
        std::size_t index = vertices.size() - std::min(vertices.size(), SHARING_WINDOW);
        while (index < vertices.size() && !CanShare(vertices[index], corner))
            ++index;
        if (index == vertices.size())
            vertices.push_back(corner);
        mesh.indices.push_back(static_cast<std::uint32_t>(index));
    }
    // Shared corners leave part of the reserved room unused.
    vertices.shrink_to_fit();
    mesh.MarkChanged();
}
