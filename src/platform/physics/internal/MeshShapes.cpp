/*
 * Builds the collision forms of a mesh and shares them among those who ask for the same revision.
 * The constructor unrolls the indices into a flat list of corners, from which the hull, the
 * triangle shape and the normals are all made.
 */
#include "platform/physics/internal/MeshShapes.h"

#include "platform/base/PerRun.h"
#include "platform/physics/internal/Convert.h"

#include <LinearMath/btConvexHullComputer.h>

#include <map>

std::shared_ptr<MeshShapes> MeshShapes::Of(Mesh& mesh) {
    auto& cache = PerRun<std::map<ObjectId, std::weak_ptr<MeshShapes>>>();
    std::shared_ptr<MeshShapes> shapes = cache[mesh.Id()].lock();
    if (!shapes || shapes->_revision != mesh.Revision()) {
        // The cache holds weak pointers, so shapes die with their last user and leave empty
        // entries to sweep. Holders of an older revision keep theirs.
        std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
        cache[mesh.Id()] = shapes = std::make_shared<MeshShapes>(mesh);
    }
    return shapes;
}

MeshShapes::MeshShapes(const Mesh& mesh) : _revision(mesh.Revision()) {
    for (std::uint32_t index : mesh.indices)
        _corners.push_back(ToBullet(mesh.vertices.at(index).position));
}

MeshShapes::Hull& MeshShapes::ConvexHull() {
    if (_hull)
        return *_hull;
    btConvexHullComputer computer;
    computer.compute(&_corners[0].x(), sizeof(btVector3), static_cast<int>(_corners.size()), 0, 0);

    Hull& hull = _hull.emplace();
    for (int i = 0; i < computer.vertices.size(); ++i)
        hull.corners.push_back(computer.vertices[i]);
    for (int i = 0; i < computer.edges.size(); ++i) {
        // The computer lists an edge once each way: 2 to 5 is kept, 5 to 2 dropped.
        const Edge edge{computer.edges[i].getSourceVertex(), computer.edges[i].getTargetVertex()};
        if (edge[0] < edge[1])
            hull.edges.push_back(edge);
    }
    return hull;
}

btBvhTriangleMeshShape& MeshShapes::Triangles() {
    if (_triangles)
        return *_triangles;
    for (std::size_t i = 0; i + 2 < _corners.size(); i += 3)
        _storage.addTriangle(_corners[i], _corners[i + 1], _corners[i + 2]);
    // The shape refers to the storage and builds its tree at once, so the triangles must be in
    // first.
    return _triangles.emplace(&_storage, true);
}

btVector3 MeshShapes::Normal(int triangle) const {
    const btVector3* corners = &_corners[3 * triangle];
    return (corners[1] - corners[0]).cross(corners[2] - corners[0]);
}
