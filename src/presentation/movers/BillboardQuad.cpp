/*
 * Turns the object towards the main camera's position in each late update; while there is no main
 * camera, it keeps the rotation it has.
 */
#include "presentation/movers/BillboardQuad.h"

#include "core/RM.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(BillboardQuad, FIELDS(offsetRotation, billboardType));

void BillboardQuad::OnLateUpdate() {
    if (RM::mainCamera)
        UpdateLookAt(RM::mainCamera->Owner().Position());
}

void BillboardQuad::UpdateLookAt(Vector3 point) {
    Owner().SetRotation(LookRotation(point - Owner().Position()) * Euler(offsetRotation));
}
