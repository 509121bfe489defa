#pragma once

#include "platform/geometry/modelling/Solid.h"

struct ModelPart;

/// A model, or a piece of one, while it is being built.
struct Assembly {
    std::string name;               ///< Of a part.
    Matrix4 pose{1};                ///< Of a part, in its parent. It may stretch and mirror.
    Vector3 reflection = Vec3::ONE; ///< The mirrorings in `pose`.
    Solid body;
    std::vector<Assembly> parts;

    /// Adds the other's body to this one's, and its parts to this one's parts.
    void Append(Assembly other, const Matrix4& matrix, Vector3 otherReflection);

    /// Parts keep their place and rotation; stretching and mirroring are worked into their meshes.
    void WriteTo(ModelPart& model) const;
    /// The body with all the parts.
    Solid Merged() const;
};
