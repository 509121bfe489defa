/*
 * Tells OpenGL where each vertex attribute lies in the bound array buffer. The mesh's vertices
 * take locations 0 to 3, and the data of each instance takes 4 to 8, with `Tint` at 7 and `Alpha`
 * at 8.
 */
#include "platform/render/gl/VertexLayout.h"

#include "platform/geometry/Mesh.h"
#include "platform/render/DrawList.h"

namespace {

enum Attribute { Position, Normal, VertexColor, TextureCoordinates, FirstRow, Tint = FirstRow + 3, Alpha };

template <class T>
void Point(int attribute, int floats, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(T), reinterpret_cast<const void*>(offset));
    // With a divisor of 1 the attribute advances once an instance, and with 0 once a vertex.
    glVertexAttribDivisor(attribute, attribute >= FirstRow ? 1 : 0);
}

} // namespace

void VertexLayout::PointAtVertices() {
    Point<Vertex>(Position, 3, offsetof(Vertex, position));
    Point<Vertex>(Normal, 3, offsetof(Vertex, normal));
    Point<Vertex>(VertexColor, 4, offsetof(Vertex, color));
    Point<Vertex>(TextureCoordinates, 2, offsetof(Vertex, uv));
}

void VertexLayout::PointAtInstances(int first) {
    using Instance = DrawList::Instance;
    // OpenGL ES 3.0 has no base instance for a draw, so the pointers themselves start at element
    // `first`.
    const std::size_t start = first * sizeof(Instance);
    for (int row = 0; row < 3; ++row)
        Point<Instance>(FirstRow + row, 4, start + offsetof(Instance, rows) + row * sizeof(Vector4));
    Point<Instance>(Tint, 4, start + offsetof(Instance, color));
    Point<Instance>(Alpha, 1, start + offsetof(Instance, alpha));
}
