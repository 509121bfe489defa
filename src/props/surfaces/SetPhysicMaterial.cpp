/*
 * Hands one entry of a material list to all the listed colliders, chosen by index.
 */
#include "props/surfaces/SetPhysicMaterial.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(SetPhysicMaterial, FIELDS(_colliders, _physicMaterials), OPERATIONS(Set));

void SetPhysicMaterial::Set(int index) {
    // The bounds check throws on a bad index, so the list needs at least one entry by the start.
    const PhysicsMaterial& material = _physicMaterials.at(index);
    for (const Ref<Collider> collider : _colliders)
        collider->material = material;
}
