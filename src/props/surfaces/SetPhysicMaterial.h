#pragma once

#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Component.h"

#include <vector>

/// Gives colliders one of several physics materials; the first, to begin with.
class SetPhysicMaterial final : public Component {
public:
    std::vector<Ref<Collider>> _colliders;
    std::vector<PhysicsMaterial> _physicMaterials;

    void Set(int index);

private:
    void OnStart() override { Set(0); }
};
