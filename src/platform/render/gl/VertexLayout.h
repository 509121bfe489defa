#pragma once

#include <GLES3/gl3.h>

#include <span>

/// Where `Vertex` and `DrawList::Instance` go among the attributes of `shaders/engine/vertex.glsl`.
namespace VertexLayout {

/// These act on the vertex array and the array buffer that are bound.
void PointAtVertices();
void PointAtInstances(int first);

/// Leaves the buffer bound.
template <class T>
void Upload(GLenum target, GLuint buffer, std::span<T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

} // namespace VertexLayout
