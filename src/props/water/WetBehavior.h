#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <vector>

class Material;

/// Darkens an object while it is wet.
class WetBehavior final : public Component {
public:
    float satLevel = 0; ///< From 0, dry, to 1.
    float satSpeed = 2; ///< Per second.
    bool drying = true;

    /// One frame's or step's worth of water.
    void AddWet();

private:
    struct WetPiece {
        Ref<Material> material;
        Color startColor;
    };

    void OnStart() override;
    void OnUpdate() override;

    std::vector<WetPiece> pieces;
};
