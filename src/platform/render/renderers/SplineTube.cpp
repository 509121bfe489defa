/*
 * Rebuilds a tube mesh in world space whenever its bounds are asked for or it is submitted.
 * `PlaceRings` samples the spline into cross-sections, then either a plain tube is laid over them
 * or a copy of `piece` is bent between each pair. Since the vertices are already in world space,
 * the mesh is drawn with an identity matrix.
 */
#include "platform/render/renderers/SplineTube.h"

#include "platform/base/PerRun.h"
#include "platform/geometry/Spline.h"
#include "platform/render/DrawList.h"
#include "platform/render/StandardMeshes.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(SplineTube, BASE(Renderer), FIELDS(scale, scaleCurve, segments, sides, piece, twist, twistOffset));

namespace {

/// The cross-section where two segments meet.
struct Ring {
    Vector3 position;
    Quaternion rotation;
    Vector2 scale;

    Vertex Place(Vertex vertex) const {
        // The vertex's own z is dropped, which lays it flat in the plane of the ring.
        vertex.position = position + rotation * Vector3(Vector2(vertex.position) * scale, 0);
        vertex.normal = rotation * vertex.normal;
        return vertex;
    }
};

/// Each ring turns as little as it can from the last, so the tube never pinches, even where it runs straight up.
void PlaceRings(const SplineTube& tube, const SplineCurve& curve, std::vector<Ring>& rings) {
    // At least one segment, as the count is divided by below.
    const int segments = std::max(tube.segments, 1);
    rings.clear();
    // The object's rotation decides how the first ring is rolled about the spline.
    Quaternion frame = tube.Owner().Rotation();
    for (int i = 0; i <= segments; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(segments);
        frame = Normalized(FromToRotation(frame * Vec3::FORWARD, curve.TangentAt(along)) * frame);
        // The roll is kept out of `frame`, which carries over to the next ring; otherwise the
        // twist would add up. A twist of 1 with an offset of 0.25 rolls from 90 to 450 degrees.
        const Quaternion roll = AngleAxis(360 * (tube.twistOffset + tube.twist * along), Vec3::FORWARD);
        rings.push_back({curve.PositionAt(along), frame * roll, tube.scale * tube.scaleCurve.Evaluate(along)});
    }
}

void BuildPlain(Mesh& mesh, const std::vector<Ring>& rings, int sides) {
    for (std::size_t row = 0; row < rings.size(); ++row) {
        // The last vertex of a row lies where the first does but has u = 1 in place of 0, so a
        // texture closes at the seam. Eight sides therefore make rows of nine.
        for (int side = 0; side <= sides; ++side) {
            const Vector2 uv = Vector2(side, row) / Vector2(sides, rings.size() - 1);
            const Vector3 out{std::sin(2 * PI * uv.x), std::cos(2 * PI * uv.x), 0};
            mesh.vertices.push_back(rings[row].Place({out, out, Color::WHITE, uv}));
        }
    }
    StandardMeshes::JoinRows(mesh, sides + 1);
}

void BuildFromPieces(Mesh& mesh, const std::vector<Ring>& rings, const Mesh& piece) {
    const float back = piece.LocalBounds().Min().z, front = piece.LocalBounds().Max().z;
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        // Indices go in before this copy's vertices, while the vertex count is still the offset of
        // its first one.
        for (const std::uint32_t index : piece.indices)
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()) + index);
        for (const Vertex& vertex : piece.vertices) {
            const float t = InverseLerp(back, front, vertex.position.z);
            // Each vertex is placed on both rings and blended by its depth in the piece: the back
            // lies on ring `i`, the front on the next.
            const Vertex from = rings[i].Place(vertex), to = rings[i + 1].Place(vertex);
            // Halfway through the second of 4 segments, v is (1 + 0.5) / 4 = 0.375.
            const Vector2 uv{std::atan2(vertex.position.x, vertex.position.y) / (2 * PI) + 0.5f,
                             (static_cast<float>(i) + t) / static_cast<float>(rings.size() - 1)};
            mesh.vertices.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.normal, to.normal, t), vertex.color, uv});
        }
    }
}

} // namespace

Bounds SplineTube::WorldBounds() const {
    const Mesh& mesh = Rebuild();
    return mesh.vertices.empty() ? Bounds{Owner().Position()} : mesh.LocalBounds();
}

void SplineTube::Submit(DrawList& list) {
    list.Add(*this, Rebuild(), Matrix4(1));
}

const Mesh& SplineTube::Rebuild() const {
    _mesh.vertices.clear();
    _mesh.indices.clear();
    // Without a spline, or with one of no length, the mesh stays empty and the bounds shrink to
    // the object's position.
    if (const Ref<Spline> spline = Get<Spline>(); spline && spline->Length() > 0) {
        auto& rings = PerRun<std::vector<Ring>>(); // One list serves every tube in turn.
        PlaceRings(*this, spline->CurrentCurve(), rings);
        if (piece)
            BuildFromPieces(_mesh, rings, *piece);
        else
            BuildPlain(_mesh, rings, std::max(sides, 3));
    }
    _mesh.MarkChanged();
    return _mesh;
}
