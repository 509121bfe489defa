/*
 * Joins pieces of a model under transforms, then writes them out as a tree of ModelPart or
 * flattens them into one Solid. Append transforms body geometry at once, but for parts it only
 * gathers the transforms in their poses, which WriteTo and Merged work in at the end.
 */
#include "platform/geometry/modelling/Assembly.h"

#include "platform/geometry/Models.h"

void Assembly::Append(Assembly other, const Matrix4& matrix, Vector3 otherReflection) {
    body.Append(other.body, matrix);
    for (Assembly& part : other.parts) {
        part.pose = matrix * part.pose;
        // Two mirrorings along the same axis cancel out: -1 * -1 = 1.
        part.reflection *= otherReflection;
        parts.push_back(std::move(part));
    }
}

void Assembly::WriteTo(ModelPart& model) const {
    body.WriteTo(model.mesh);
    model.parts.resize(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Assembly& part = parts[i];
        ModelPart& written = model.parts[i];
        written.name = part.name;
        written.position = Vector3(part.pose[3]);
        // Undoing the mirroring leaves a part's axes as near as they can be to those of its twin.
        written.rotation =
            LookRotation(Vector3(part.pose[2]) * part.reflection.z, Vector3(part.pose[1]) * part.reflection.y);

        const Matrix4 pivot = PoseMatrix(written.position, written.rotation, Vec3::ONE);
        Assembly aboutPivot;
        // Taking the pivot out of the pose leaves what a position and rotation cannot hold, the
        // stretching and mirroring, to go into the mesh and the poses of nested parts.
        aboutPivot.Append(part, glm::inverse(pivot) * part.pose, part.reflection);
        aboutPivot.WriteTo(written);
    }
}

Solid Assembly::Merged() const {
    Solid merged = body;
    for (const Assembly& part : parts)
        merged.Append(part.Merged(), part.pose);
    return merged;
}
