#pragma once

#include "platform/geometry/Mesh.h"
#include "platform/render/renderers/Renderer.h"

/// A strip through a row of points that turns its face to the camera: what lines and trails have in common.
/// Its u runs 0..1 from start to end, and its v across. The default material is "Line".
class Ribbon : public Renderer {
public:
    float startWidth = 1, endWidth = 1; ///< World units, whatever the object's scale.
    Color startColor = Color::WHITE, endColor = Color::WHITE;
    bool flat = false; ///< Lies level instead, like a mark on the ground.

    /// Sets both widths.
    void SetWidth(float width) { startWidth = endWidth = width; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

protected:
    /// Fills an empty list with its points in world space, from start to end.
    virtual void ListPoints(std::vector<Vector3>& points) const = 0;

private:
    Material& DefaultMaterial() const override;
    const std::vector<Vector3>& WorldPoints() const;
    void Build(const std::vector<Vector3>& points, const DrawList& list);

    Mesh _mesh;
    mutable std::vector<Vector3> _worldPoints; ///< Kept only for its memory.
};
