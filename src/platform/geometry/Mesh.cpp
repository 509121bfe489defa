/*
 * Keeps a mesh's derived data in step with its vertices, and tests segments against its triangles.
 * MarkChanged reads the public vertex list and writes the bounds and revision, so an edit does not
 * show in either until it is called. Crosses works on vertices and indices directly and needs no
 * such call.
 */
#include "platform/geometry/Mesh.h"

#include "platform/scene/Register.h"

REGISTER_ASSET(Mesh, "models");

void Mesh::MarkChanged() {
    Vector3 low = vertices.empty() ? Vec3::ZERO : vertices.front().position;
    Vector3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    _bounds = Bounds::FromCorners(low, high);
    // No two states of any mesh share a revision, so assigning one mesh over another counts as a change too.
    static unsigned changes = 0;
    _revision = static_cast<int>(++changes);
}

bool Crosses(Vector3 from, Vector3 to, const Mesh& mesh) {
    const Vector3 along = to - from;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                      c = mesh.vertices[mesh.indices[i + 2]].position;
        const Vector3 ab = b - a, ac = c - a, p = Cross(along, ac);
        const float determinant = Dot(ab, p);
        // Near zero, the segment runs parallel to the triangle's plane or the triangle has hardly
        // any area, and the divisions below would blow up.
        if (std::abs(determinant) < 1e-9f)
            continue;
        const Vector3 fromA = from - a;
        const float u = Dot(fromA, p) / determinant;
        const Vector3 q = Cross(fromA, ab);
        const float v = Dot(along, q) / determinant, t = Dot(ac, q) / determinant;
        // u and v place the hit within the triangle, edges included; t is strict, so touching a
        // triangle with just an endpoint is no crossing.
        if (u >= 0 && v >= 0 && u + v <= 1 && t > 0 && t < 1)
            return true;
    }
    return false;
}
