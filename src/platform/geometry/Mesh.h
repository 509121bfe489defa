#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Color.h"
#include "platform/math/Shapes.h"

#include <cstdint>
#include <vector>

struct Vertex {
    Vector3 position{};
    Vector3 normal = Vec3::UP;
    Color color = Color::WHITE;
    Vector2 uv{};
};

/// Triangles on the CPU: a model from `content/models/`, or geometry that a component makes and owns.
/// A triangle's front is the side that `Cross(b - a, c - a)` points to: clockwise, seen from there.
class Mesh final : public Asset {
public:
    /// A run of `indices` that is drawn with one material slot.
    struct Section {
        std::uint32_t first = 0, count = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Section> sections; ///< Empty for a mesh with a single slot.

    /// Call after editing: measures the bounds, and tells the renderer to upload again.
    void MarkChanged();

    const Bounds& LocalBounds() const { return _bounds; }
    int Revision() const { return _revision; }

private:
    Bounds _bounds;
    int _revision = 0;
};

/// Whether the segment from `from` to `to`, in the mesh's space, passes through any of its triangles, from either side.
bool Crosses(Vector3 from, Vector3 to, const Mesh& mesh);
