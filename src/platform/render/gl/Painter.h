#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/gl/GpuCache.h"
#include "platform/render/gl/OverlayLayer.h"
#include "platform/render/gl/StillLayer.h"
#include "platform/render/gl/ViewUniforms.h"

class DepthOfField;
struct PanelDrawing;

/// Turns cameras into OpenGL calls. It needs a context for all of its life.
class Painter {
public:
    Painter();

    /// Draws a whole frame, and gives the target that holds it.
    const RenderTarget& DrawScreen(int width, int height, int samples);
    void DrawToTexture(const Camera& camera);

    bool Compiles(const Shader& shader) { return _cache.MaterialProgram(shader, {}).Use(); }
    DrawStats Stats() const { return _stats; }
    GpuCache& Cache() { return _cache; }

private:
    /// What the camera that is being drawn is about to draw.
    struct Shot {
        const Camera* camera = nullptr;
        std::optional<ViewUniforms> view;
        DrawList list;
    };

    void Draw(const Camera& camera, const RenderTarget& target);
    void Gather(const Camera& camera);
    bool IsOverlay(const Camera& camera, const RenderTarget& screen) const;
    bool DrawOverlays(std::span<const Camera* const> cameras, const RenderTarget& screen, bool last);
    void DrawIntoOverlayLayer(std::span<const Camera* const> cameras);
    void CoverWhereOpaque();
    void LayOver(const RenderTarget& layer, const RenderTarget& screen);
    /// The screen's picture with one sample a pixel.
    const RenderTarget& Resolve(const RenderTarget& screen);
    /// What `_shot` holds.
    void DrawCamera(const RenderTarget& target);
    StillLayer::Use PlanStillLayer(const RenderTarget& target);
    void Clear(const Camera& camera, const ViewUniforms& view, const RenderTarget& target);
    void DrawSky(const Camera& camera, const ViewUniforms& view);
    void DrawBatch(const DrawList::Batch& batch, const ViewUniforms& view, const RenderTarget& target);
    void DrawBatchAs(const DrawList::Batch& batch, bool cut, const ViewUniforms& view, const RenderTarget& target);
    void DrawSunShadows(const DrawList& list, StillLayer::Use still, bool kept);
    void DrawInstances(const DrawList::Batch& batch);
    void Blur(const Camera& camera, const DepthOfField& lens, const RenderTarget& target);
    void DrawOverlay();
    void DrawPanels(const PanelDrawing& drawing, const RenderTarget& target);
    void CoverViewport();
    void DrawIndices(std::uint32_t first, std::uint32_t count, int instances);

    GpuCache _cache;
    std::vector<const Camera*> _cameras;
    Shot _shot;
    std::vector<OverlayLayer::Overlay> _overlays;
    GlBuffer _viewBuffer, _instanceBuffer;
    GlVertexArray _noVertices;
    std::optional<RenderTarget> _screen, _resolved, _beforeBlur;
    StillLayer _still;
    OverlayLayer _overlay;
    bool _keepsStill;
    bool _intoOverlayLayer = false;
    bool _stillOffered = false;      ///< This picture, to the first camera that covers the screen.
    bool _clearsGroundMarks = false; ///< Opaque things are drawn over a kept picture.
    int _mostSamples = 0;
    DrawStats _stats;
};
