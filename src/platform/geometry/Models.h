#pragma once

#include "platform/geometry/Mesh.h"

#include <string_view>

class SceneObject;

/// A model as the objects it is shown by: a body, and named parts that can move.
struct ModelPart {
    std::string name;
    Vector3 position{}; ///< Of the pivot, in the parent part.
    Quaternion rotation{};
    Mesh mesh; ///< About the pivot, without the child parts. It may be empty.
    std::vector<ModelPart> parts;
};

/// The models of `content/models/` (docs/authoring/models.md), built on first use and kept for the run.
/// A `request` is a model's name, then any colour swaps and palettes: "car paint=teal @desert".
/// An unknown name or a faulty model throws `ContentError`.
namespace Models {

bool Exists(std::string_view name);

ModelPart& Find(std::string_view request);

/// The request whose model, or one of its parts, is this mesh; empty if none is. It searches every model built so far.
std::string RequestOf(const Mesh& mesh);

/// The whole model, with its parts, as one mesh.
Mesh& Merged(std::string_view request);

/// Gives the object a `MeshRenderer` with the model's body, and a child on the same layer for each part.
/// If it had a model already, the parts that both have are reused and the others are hidden.
void Attach(SceneObject& object, std::string_view request);

/// The models of every file whose path starts with `pathPrefix`, in the order they are written.
std::vector<std::string> Names(std::string_view pathPrefix = "models");

} // namespace Models
