#pragma once

#include "platform/render/renderers/Renderer.h"

/// A flat rectangle: a panel, a picture, a glow or a mark on the ground. It faces -z, so a camera that looks along +z
/// reads it the right way round. Its default material is "Panel", whose corners stay round at any size or scale.
class QuadRenderer final : public Renderer {
public:
    enum class Facing { Back, Up, Camera };

    Vector2 size{1, 1};        ///< Width and height in its object's units.
    Vector2 pivot{0.5f, 0.5f}; ///< Where the object's origin lies on it, 0..1 from the bottom left.
    Facing facing = Facing::Back;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    Material& DefaultMaterial() const override;
    /// From the unit quad to the object's space.
    Matrix4 Placement() const;
};
