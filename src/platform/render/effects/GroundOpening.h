#pragma once

#include "platform/render/renderers/Renderer.h"

/// A round opening in the ground at its object's position, with a shaft below it. Materials with `cutByOpening`
/// (ground, decals, blobs) and the sun's shadows are missing inside it, and all that is seen through it fades to black
/// with depth. It draws the shaft's wall, with the material "Shaft" by default. Only the newest running one cuts.
class GroundOpening final : public Renderer {
public:
    float radius = 1; ///< Multiplied by the object's world scale along x.

    /// The one that cuts, if any.
    static Ref<GroundOpening> Current();
    float WorldRadius() const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    Material& DefaultMaterial() const override;
    Matrix4 ShaftMatrix() const;
};
