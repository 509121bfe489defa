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
