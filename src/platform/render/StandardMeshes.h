#pragma once

#include "platform/geometry/Mesh.h"

/// The few shapes that the engine's own renderers draw.
namespace StandardMeshes {

/// One unit square about the origin, facing -z.
const Mesh& Quad();
/// A cup seen from inside: of radius 1, open at y = 0 and closed at y = -1.
const Mesh& Shaft();

/// Joins rows of `columns` vertices, from the mesh's first, into a sheet. Its front is the side from which the rows
/// go upwards and the columns to the right.
void JoinRows(Mesh& mesh, int columns);

} // namespace StandardMeshes
