/*
 * Submits one mesh under its object's matrix, or nothing while `mesh` is empty.
 */
#include "platform/render/renderers/MeshRenderer.h"

#include "platform/geometry/Mesh.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(MeshRenderer, BASE(Renderer), FIELDS(mesh));

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Owner().WorldMatrix());
}

int MeshRenderer::SlotCount() const {
    // Three sections with one material still make three slots; the last two then fall back to the
    // default material.
    return std::max(Renderer::SlotCount(), mesh ? static_cast<int>(mesh->sections.size()) : 0);
}

void MeshRenderer::Submit(DrawList& list) {
    if (mesh)
        list.Add(*this, *mesh, Owner().DrawMatrix());
}
