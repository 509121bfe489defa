/*
 * Builds the quad and the shaft once per run, as rows of vertices that `JoinRows` stitches into
 * triangles.
 */
#include "platform/render/StandardMeshes.h"

#include "platform/base/PerRun.h"

namespace {

constexpr int SHAFT_SIDES = 40;

struct Meshes {
    Mesh quad, shaft;

    Meshes() {
        for (const Vector2 uv : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)})
            quad.vertices.push_back({Vector3(uv - 0.5f, 0), Vec3::BACK, Color::WHITE, uv});
        StandardMeshes::JoinRows(quad, 2);
        quad.MarkChanged();

        // The flat sides lie just outside the circle, so that no gap shows between wall and ground.
        const float outside = 1 / std::cos(PI / SHAFT_SIDES);
        // Three rings, from the floor's centre out to its edge and up to the rim. The first has
        // radius 0, so the band after it closes the floor, and the next band is the wall.
        for (const Vector2 ring : {Vector2(0, -1), Vector2(outside, -1), Vector2(outside, 0)}) {
            for (int side = 0; side <= SHAFT_SIDES; ++side) {
                // The last column repeats the first, to close the circle. The remainder makes its
                // angle exactly 0 again, so that the seam has no crack.
                const float angle = 2 * PI * static_cast<float>(side % SHAFT_SIDES) / SHAFT_SIDES;
                const Vector3 out{std::sin(angle), 0, std::cos(angle)};
                shaft.vertices.push_back({out * ring.x + Vec3::UP * ring.y, -out});
            }
        }
        StandardMeshes::JoinRows(shaft, SHAFT_SIDES + 1);
        shaft.MarkChanged();
    }
};

} // namespace

const Mesh& StandardMeshes::Quad() {
    return PerRun<Meshes>().quad;
}

const Mesh& StandardMeshes::Shaft() {
    return PerRun<Meshes>().shaft;
}

void StandardMeshes::JoinRows(Mesh& mesh, int columns) {
    const auto width = static_cast<std::uint32_t>(columns);
    mesh.indices.clear();
    for (std::uint32_t low = 0; low + width < mesh.vertices.size(); ++low) {
        // The last vertex of a row has no neighbour to its right.
        if (low % width == width - 1)
            continue;
        const std::uint32_t high = low + width;
        // For the quad, with 2 columns, this gives the triangles 0, 2, 3 and 0, 3, 1.
        mesh.indices.insert(mesh.indices.end(), {low, high, high + 1, low, high + 1, low + 1});
    }
}
