/*
 * Draws the shared unit quad, which `Placement` sizes, turns and shifts before the object's own
 * matrix applies.
 */
#include "platform/render/renderers/QuadRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/render/StandardMeshes.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(QuadRenderer, BASE(Renderer), FIELDS(size, pivot, facing));

Bounds QuadRenderer::WorldBounds() const {
    return StandardMeshes::Quad().LocalBounds().Transformed(Owner().WorldMatrix() * Placement());
}

void QuadRenderer::Submit(DrawList& list) {
    // Towards a camera, only the rotation is replaced; position and scale still come from the
    // object.
    const Matrix4 object = facing == Facing::Camera
                               ? PoseMatrix(Owner().DrawPosition(), list.CameraRotation(), Owner().WorldScale())
                               : Owner().DrawMatrix();
    list.Add(*this, StandardMeshes::Quad(), object * Placement());
}

Material& QuadRenderer::DefaultMaterial() const {
    return Material::Standard("Panel");
}

Matrix4 QuadRenderer::Placement() const {
    const Quaternion turn = facing == Facing::Up ? AngleAxis(90, Vec3::RIGHT) : Quaternion{};
    // The shift brings the pivot to the origin: size {2, 1} with pivot {0, 0} moves the centre by
    // (1, 0.5), which leaves the bottom left corner there.
    return PoseMatrix(turn * Vector3((0.5f - pivot) * size, 0), turn, {size, 1});
}
