/*
 * Builds models on first request and hands them out from one store per run, as a tree of parts, as
 * one merged mesh or spread over scene objects. Merged and Attach both go through Find, which
 * fills the store with the help of ModelBuilder. The meshes stay in the store's maps, where adding
 * further models does not move them.
 */
#include "platform/geometry/Models.h"

#include "platform/base/PerRun.h"
#include "platform/geometry/modelling/ModelBuilder.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/World.h"

#include <set>

namespace {

/// Both maps are by request.
struct ModelStore {
    ScriptLibrary library{"models", "model"};
    std::map<std::string, ModelPart, std::less<>> models;
    std::map<std::string, Mesh, std::less<>> mergedMeshes;
    // Meshes that AttachPart gave to child objects, by which HideParts tells them from a mesh that
    // something else put there.
    std::set<Ref<Mesh>> partMeshes;
};

/// The objects stay, as something may refer to them.
void HideParts(SceneObject& object) {
    for (const Ref<SceneObject>& child : object.Children()) {
        const Ref<MeshRenderer> renderer = child->Get<MeshRenderer>();
        if (renderer && PerRun<ModelStore>().partMeshes.contains(renderer->mesh))
            renderer->mesh = nullptr;
        // A child that still shows a mesh of its own is left alone, with all that is below it.
        if (!renderer || !renderer->mesh)
            HideParts(*child);
    }
}

void AttachPart(SceneObject& object, ModelPart& part) {
    // An empty body needs no renderer, but one that exists still takes the empty mesh, or it would
    // go on showing the previous model.
    if (!part.mesh.indices.empty() || object.Get<MeshRenderer>())
        object.GetOrAdd<MeshRenderer>().mesh = part.mesh;
    for (ModelPart& childPart : part.parts) {
        // A model that replaces another takes over the parts that they have in common.
        const Ref<SceneObject> existing = object.FindChild(childPart.name);
        SceneObject& child = existing ? *existing : World::Create(childPart.name, object);
        child.SetLayer(object.Layer());
        child.SetLocalPosition(childPart.position);
        child.SetLocalRotation(childPart.rotation);
        PerRun<ModelStore>().partMeshes.insert(childPart.mesh);
        AttachPart(child, childPart);
    }
}

bool HasMesh(const ModelPart& part, const Mesh& mesh) {
    return &part.mesh == &mesh || std::ranges::any_of(part.parts, [&](const ModelPart& p) { return HasMesh(p, mesh); });
}

} // namespace

bool Models::Exists(std::string_view name) {
    return PerRun<ModelStore>().library.Has(name);
}

// The exact text is the key, so the same swaps in another order are built and kept as a separate
// model.
ModelPart& Models::Find(std::string_view request) {
    ModelStore& store = PerRun<ModelStore>();
    if (const auto found = store.models.find(request); found != store.models.end())
        return found->second;
    // Built before the map gets its entry, so that a model that throws leaves no empty one behind
    // for the next request to find.
    const Assembly assembly = ModelBuilder(store.library).Build(request);
    ModelPart& model = store.models[std::string(request)];
    assembly.WriteTo(model);
    return model;
}

std::string Models::RequestOf(const Mesh& mesh) {
    for (const auto& [request, model] : PerRun<ModelStore>().models)
        if (HasMesh(model, mesh))
            return request;
    return {};
}

Mesh& Models::Merged(std::string_view request) {
    if (ModelPart& model = Find(request); model.parts.empty())
        return model.mesh;
    ModelStore& store = PerRun<ModelStore>();
    const auto [entry, isNew] = store.mergedMeshes.try_emplace(std::string(request));
    if (isNew)
        ModelBuilder(store.library).Build(request).Merged().WriteTo(entry->second);
    return entry->second;
}

void Models::Attach(SceneObject& object, std::string_view request) {
    ModelPart& model = Find(request);
    // Find has already thrown if the request is bad, so the old model is still whole then. Hiding
    // must come before attaching, which gives the shared parts their new meshes.
    HideParts(object);
    AttachPart(object, model);
}

std::vector<std::string> Models::Names(std::string_view pathPrefix) {
    return PerRun<ModelStore>().library.Names(pathPrefix);
}
