#pragma once

#include "platform/geometry/Mesh.h"

/// Loose triangles on their way to becoming a mesh.
class Solid {
public:
    /// Drops a triangle that has no area.
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color color);
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color);
    /// A mirroring matrix leaves the faces pointing outwards.
    void Append(const Solid& other, const Matrix4& matrix);

    Bounds Measure() const;

    /// Scales x and z more and more towards the top, and shifts them likewise.
    void TaperAndLean(Vector2 topScale, Vector2 topShift);
    /// Moves each corner by up to `amount`. Corners that coincide stay together, and those on y = 0 stay on it.
    void Roughen(float amount, std::uint64_t seed);
    /// Blends the normals across all but sharp edges.
    void Smooth();
    /// Spreads texture coordinates 0..1 over the extent in x and y.
    void MapFront();

    void WriteTo(Mesh& mesh) const;

private:
    void FlattenNormals();

    std::vector<Vertex> _corners; ///< Three to a triangle.
};
