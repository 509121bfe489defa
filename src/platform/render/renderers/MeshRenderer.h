#pragma once

#include "platform/render/renderers/Renderer.h"

class Mesh;

/// Draws a mesh, with a material slot for each of its sections. Further materials draw the last section again.
class MeshRenderer : public Renderer {
public:
    /// A model, or a `Mesh` that some component owns; call its `MarkChanged` after editing it.
    Ref<Mesh> mesh;

    Bounds WorldBounds() const override;
    int SlotCount() const override;
    void Submit(DrawList& list) override;
};
