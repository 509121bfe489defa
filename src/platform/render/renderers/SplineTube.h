#pragma once

#include "platform/geometry/Mesh.h"
#include "platform/math/Curve.h"
#include "platform/render/renderers/Renderer.h"

/// A tube along the `Spline` on its object, which it follows as the spline or these fields change.
/// Its u runs 0..1 around the tube, and its v along the whole length.
class SplineTube final : public Renderer {
public:
    Vector2 scale{1, 1};              ///< Of the cross-section: a plain tube's radii, in world units.
    Curve scaleCurve{{0, 1}, {1, 1}}; ///< Multiplies `scale` along the spline.
    int segments = 12;                ///< Along the whole spline.
    int sides = 8;                    ///< Of a plain tube.
    Ref<Mesh> piece;                  ///< If given, it is bent along each segment, by its z, in place of a plain tube.
    float twist = 0;                  ///< Whole turns from end to end.
    float twistOffset = 0;            ///< Whole turns at the start.

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    /// Bends the tube to the spline as it is now, in world space.
    const Mesh& Rebuild() const;

    mutable Mesh _mesh;
};
