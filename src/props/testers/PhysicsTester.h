#pragma once

#include "platform/scene/Component.h"

class Material;

/// For developers: shows by its material whether its body is falling.
class PhysicsTester final : public Component {
public:
    Ref<Material> onMat, offMat;

private:
    void OnUpdate() override;
};
