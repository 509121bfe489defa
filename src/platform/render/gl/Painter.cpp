#include "platform/render/gl/Painter.h"

#include "platform/base/Time.h"
#include "platform/geometry/Mesh.h"
#include "platform/panels/PanelHost.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/ColorOverlay.h"
#include "platform/render/effects/DepthOfField.h"
#include "platform/render/gl/UniformRelay.h"
#include "platform/render/gl/VertexLayout.h"
#include "platform/render/gl/ViewUniforms.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/materials/Texture.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/World.h"

#include <utility>

namespace {

const PropertyId FOG_TARGET = "uFogTarget";

/// The stencil value of ground that is in sight and not yet in shadow.
constexpr GLint SUNLIT_GROUND = 1;
/// The stencil value of what opaque things cover in the overlay layer, where it must hide the picture below wholly.
constexpr GLint OPAQUE_COVER = 2;
/// As in `shaders/engine/fragment.glsl`: what is cut by the opening reaches no higher above it than this.
constexpr float CUT_HEIGHT = 0.3f;
/// Rows around the opening's picture in which the cut discards nothing, of which the seams take the nearer half.
constexpr int CUT_MARGIN_PIXELS = 4;
constexpr int SEAM_ROWS = CUT_MARGIN_PIXELS / 2;

constexpr RenderState SKY_STATE{.cull = Cull::None, .depthWrite = false};
constexpr RenderState SHADOW_STATE{.blend = Blend::Multiply};
constexpr RenderState REPLACE_STATE{.cull = Cull::None, .depthTest = false, .depthWrite = false};
constexpr RenderState OVERLAY_STATE{.blend = Blend::Alpha, .cull = Cull::None, .depthTest = false};
constexpr Color WHOLE_COVER{0, 0, 0, 1};

void Enable(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetBlend(Blend blend) {
    Enable(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
    case Blend::Opaque: break;
    case Blend::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

void SetState(const RenderState& state) {
    SetBlend(state.blend);
    Enable(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    Enable(GL_DEPTH_TEST, state.depthTest || state.coveredOnly);
    glDepthFunc(state.coveredOnly ? GL_GREATER : GL_LEQUAL);
    glDepthMask(!state.coveredOnly && state.depthWrite.value_or(state.blend == Blend::Opaque));
    Enable(GL_POLYGON_OFFSET_FILL, state.depthBias != 0);
    glPolygonOffset(-state.depthBias, -16 * state.depthBias);
    Enable(GL_STENCIL_TEST, state.receiveShadows);
    glStencilFunc(GL_ALWAYS, SUNLIT_GROUND, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void SetScissor(Rect pixels) {
    const glm::ivec4 box(pixels.x, pixels.y, pixels.width, pixels.height);
    glScissor(box[0], box[1], box[2], box[3]);
}

void SetViewport(Rect pixels) {
    const glm::ivec4 box(pixels.x, pixels.y, pixels.width, pixels.height);
    glViewport(box[0], box[1], box[2], box[3]);
    SetScissor(pixels);
}

Rect WholeOf(const RenderTarget& target) {
    return {0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())};
}

/// Fog takes each kind of blend towards the colour with which it changes nothing.
Color FogTarget(const RenderState& state, Color horizon) {
    if (!state.fog)
        return Color::CLEAR;
    return state.blend == Blend::Additive   ? Color::BLACK
           : state.blend == Blend::Multiply ? Color::WHITE
                                            : horizon.WithAlpha(1);
}

/// The height of the camera's line of sight: xy for each half of its picture's width and height, z at the centre.
Vector4 RiseOfSight(const Camera& camera) {
    constexpr Vector4 BOTTOM_TO_TOP{0, 0.22f, 0.22f, 0};
    if (camera.orthographic)
        return BOTTOM_TO_TOP;
    const auto rise = [&](float x, float y) {
        return camera.ViewportToWorldPoint({x, y, 1}).y - camera.Owner().Position().y;
    };
    const float centre = rise(0.5f, 0.5f);
    return {rise(1, 0.5f) - centre, rise(0.5f, 1) - centre, centre, 0};
}

/// The rows of the picture in which anything is above eye level. All of them, for a camera that is not upright.
Rect RowsAboveHorizon(Rect pixels, Vector4 rise) {
    const float shareBelow = rise.y > 0 ? Clamp01(0.5f - 0.5f * (rise.z + std::abs(rise.x)) / rise.y) : 0;
    const float rowsBelow = std::floor(shareBelow * pixels.height);
    return {pixels.x, pixels.y + rowsBelow, pixels.width, pixels.height - rowsBelow};
}

/// The rows of the view in which the opening may cut something that reaches down to `lowest`; all of them if it could
/// cut anywhere. Outside them a cut would discard nothing.
std::pair<int, int> RowsNearOpening(const ViewUniforms& view, float lowest) {
    const int bottom = RoundToInt(view.viewport.y), top = RoundToInt(view.viewport.y + view.viewport.w);
    const Vector3 center(view.opening);
    const float radius = view.opening.w;
    float lowestRow = INFINITE, highestRow = -INFINITE;
    for (const float x : {-radius, radius})
        for (const float y : {std::min(lowest, 0.0f), CUT_HEIGHT})
            for (const float z : {-radius, radius}) {
                const Vector4 clip =
                    view.viewProjection * Vector4(center + Vector3(x, y, z) - Vector3(view.cameraPosition), 1);
                if (!(clip.w > 0))
                    return {bottom, top};
                const float row = view.viewport.y + (clip.y / clip.w * 0.5f + 0.5f) * view.viewport.w;
                lowestRow = std::min(lowestRow, row);
                highestRow = std::max(highestRow, row);
            }
    return {std::clamp(FloorToInt(lowestRow) - CUT_MARGIN_PIXELS, bottom, top),
            std::clamp(CeilToInt(highestRow) + CUT_MARGIN_PIXELS, bottom, top)};
}

/// Those that draw into textures first, so that the others show this frame's pictures.
void ListInOrder(std::vector<const Camera*>& cameras) {
    cameras.clear();
    World::ForEachRunning<Camera>([&](const Camera& camera) { cameras.push_back(&camera); });
    std::ranges::sort(cameras, {}, [](const Camera* camera) {
        return std::tuple(!camera->targetTexture, camera->depth, camera->Id());
    });
}

void GatherInto(const Camera& camera, const ViewUniforms& view, DrawList& list) {
    list.Begin(camera, view.sunShadows ? std::optional(Vector3(view.toSun)) : std::nullopt,
               view.opening.w > 0 ? std::optional(DrawList::Opening{Vector3(view.opening), view.opening.w})
                                  : std::nullopt);
    World::ForEachRunning<Renderer>([&](Renderer& renderer) {
        if (camera.cullingMask.Has(renderer.Owner().Layer()))
            Guarded(renderer, "drawing", [&] { renderer.Submit(list); });
    });
    list.Finish();
}

} // namespace

// Only the software renderer, the one that relays uniforms, gains by keeping a still picture: a GPU redraws one for
// little, and might not have the memory to spare.
Painter::Painter() : _keepsStill(UniformRelay::IsWorthwhile() && RenderTarget::CanCopyWhole()) {
    glGetIntegerv(GL_MAX_SAMPLES, &_mostSamples);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

const RenderTarget& Painter::DrawScreen(int width, int height, int samples) {
    _stats = {};
    _stillOffered = false;
    _cache.Sweep();
    const RenderTarget& screen = RenderTarget::Ensure(_screen, width, height, std::min(samples, _mostSamples));
    screen.Bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    ListInOrder(_cameras);
    bool layerOnTop = false;
    for (std::size_t first = 0, end = 0; first < _cameras.size(); first = end) {
        end = first + 1;
        if (!IsOverlay(*_cameras[first], screen)) {
            const Camera& camera = *_cameras[first];
            camera.targetTexture ? DrawToTexture(camera) : Draw(camera, screen);
            continue;
        }
        while (end < _cameras.size() && IsOverlay(*_cameras[end], screen))
            ++end;
        layerOnTop = DrawOverlays(std::span(_cameras).subspan(first, end - first), screen, end == _cameras.size());
    }

    // A layer of one sample a pixel, laid over all that the cameras drew, gives the same once the samples are
    // averaged as laid over each of them, for a quarter of the blending.
    const RenderTarget& picture = layerOnTop ? Resolve(screen) : screen;
    if (layerOnTop)
        LayOver(_overlay.Resolved(), picture);
    picture.Bind();
    SetViewport(WholeOf(picture));
    DrawOverlay();
    DrawPanels(PanelHost::Drawing(), picture);
    return layerOnTop ? picture : Resolve(screen);
}

const RenderTarget& Painter::Resolve(const RenderTarget& screen) {
    if (screen.Samples() == 0)
        return screen;
    screen.CopyTo(RenderTarget::Ensure(_resolved, screen.Width(), screen.Height()), GL_COLOR_BUFFER_BIT);
    return *_resolved;
}

void Painter::DrawToTexture(const Camera& camera) {
    if (camera.targetTexture->IsRenderTarget())
        Draw(camera, _cache.TargetOf(*camera.targetTexture));
}

// Some renderers make their mesh for the camera that gathers them, so each camera draws straight after its gathering.
void Painter::Draw(const Camera& camera, const RenderTarget& target) {
    if (!IsFinite(camera.Owner().Position()))
        return;
    Gather(camera);
    DrawCamera(target);
}

void Painter::Gather(const Camera& camera) {
    _shot.camera = &camera;
    _shot.view.emplace(camera);
    GatherInto(camera, *_shot.view, _shot.list);
}

// Like the still picture, only the software renderer gains by it.
bool Painter::IsOverlay(const Camera& camera, const RenderTarget& screen) const {
    const Ref<DepthOfField> lens = camera.Get<DepthOfField>();
    return _keepsStill && !camera.targetTexture && camera.clear == Camera::Clear::Depth &&
           camera.PixelRect() == WholeOf(screen) && IsFinite(camera.Owner().Position()) &&
           (camera.orthographic || !lens || !lens->IsEnabled());
}

// A run of cameras that draw over the whole screen, such as the interface's, keeps the picture of those at its head
// that stand still, and lays it over the screen in their place. When they are all of it, and `last`, it is left for
// the caller to lay over the finished picture, and this gives true.
bool Painter::DrawOverlays(std::span<const Camera* const> cameras, const RenderTarget& screen, bool last) {
    _overlays.clear();
    for (const Camera* camera : cameras) {
        Gather(*camera);
        const ObjectId id = camera->Id();
        _overlays.push_back({std::uint64_t{id.generation} << 32 | id.slot,
                             OverlayLayer::SignatureOf(_shot.list, *_shot.view),
                             OverlayLayer::CoverOf(_shot.list, *_shot.view)});
    }
    const auto [count, use] =
        _overlay.PlanFor(_overlays, Time::Frame(), screen.Width(), screen.Height(), screen.Samples());
    if (use == OverlayLayer::Use::Rebuild)
        DrawIntoOverlayLayer(cameras.first(count));
    if (use == OverlayLayer::Use::None) {
        for (const Camera* camera : cameras)
            Draw(*camera, screen);
        return false;
    }
    if (last && count == cameras.size())
        return true;
    LayOver(_overlay.Resolved(), screen);
    for (const Camera* camera : cameras.subspan(count))
        Draw(*camera, screen);
    return false;
}

void Painter::DrawIntoOverlayLayer(std::span<const Camera* const> cameras) {
    const RenderTarget& layer = _overlay.Picture();
    layer.Bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    _intoOverlayLayer = true;
    for (const Camera* camera : cameras) {
        Draw(*camera, layer);
        // Each camera clears the stencil that marks what its opaque things cover.
        if (std::ranges::any_of(_shot.list.Batches(),
                                [](const DrawList::Batch& batch) { return batch.material->blend == Blend::Opaque; }))
            CoverWhereOpaque();
    }
    _intoOverlayLayer = false;
    _overlay.Resolve();
}

// An opaque thing leaves whatever alpha its shader gives, which the screen never shows. In the layer, it must hide
// what lies below wholly, under whatever is blended over it since.
void Painter::CoverWhereOpaque() {
    Program& program = _cache.PassProgram(Pass::Overlay);
    if (!program.Use())
        return;
    program.Set("uColor", WHOLE_COVER);
    SetState(REPLACE_STATE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, OPAQUE_COVER, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    CoverViewport();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Painter::LayOver(const RenderTarget& layer, const RenderTarget& screen) {
    Program& program = _cache.PassProgram(Pass::Layer);
    if (!program.Use())
        return;
    screen.Bind();
    SetViewport(WholeOf(screen));
    program.SetTexture("uLayer", 0, layer.ColorTexture());
    SetState(REPLACE_STATE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    CoverViewport();
}

void Painter::DrawCamera(const RenderTarget& target) {
    const Camera& camera = *_shot.camera;
    const ViewUniforms& view = *_shot.view;
    const DrawList& list = _shot.list;
    VertexLayout::Upload(GL_UNIFORM_BUFFER, _viewBuffer, std::span(&view, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _viewBuffer);
    VertexLayout::Upload(GL_ARRAY_BUFFER, _instanceBuffer, std::span(list.Instances()), GL_STREAM_DRAW);

    const std::vector<DrawList::Batch>& batches = list.Batches();
    const StillLayer::Use still = PlanStillLayer(target);
    if (still == StillLayer::Use::Rebuild) {
        Clear(camera, view, _still.Picture());
        for (std::size_t batch = 0; batch < batches.size(); ++batch)
            if (_still.Holds(batch))
                DrawBatch(batches[batch], view, _still.Picture());
        DrawSunShadows(list, still, true);
    }
    if (still == StillLayer::Use::None) {
        Clear(camera, view, target);
    } else {
        _still.Picture().CopyWholeTo(target);
        target.Bind();
        SetViewport(camera.PixelRect());
    }
    _clearsGroundMarks = still != StillLayer::Use::None;

    std::size_t next = 0;
    const auto drawQueuesBelow = [&](int queue) {
        for (; next < batches.size() && batches[next].queue < queue; ++next)
            if (still == StillLayer::Use::None || !_still.Holds(next))
                DrawBatch(batches[next], view, target);
    };
    drawQueuesBelow(RenderQueue::DECAL);
    _clearsGroundMarks = false;
    if (camera.clear == Camera::Clear::Sky)
        DrawSky(camera, view);
    drawQueuesBelow(RenderQueue::TRANSPARENT);
    DrawSunShadows(list, still, false);
    drawQueuesBelow(std::numeric_limits<int>::max());

    if (const Ref<DepthOfField> lens = camera.Get<DepthOfField>(); lens && lens->IsEnabled() && !camera.orthographic)
        Blur(camera, *lens, target);
}

// Only the first camera that covers the whole screen, and clears it, keeps a still picture.
StillLayer::Use Painter::PlanStillLayer(const RenderTarget& target) {
    const Camera& camera = *_shot.camera;
    const bool covers = _screen && &target == &*_screen && !camera.targetTexture &&
                        camera.PixelRect() == WholeOf(target) &&
                        (camera.clear == Camera::Clear::Sky || camera.clear == Camera::Clear::Color);
    if (!_keepsStill || !covers || std::exchange(_stillOffered, true))
        return StillLayer::Use::None;
    const ObjectId id = camera.Id();
    return _still.Plan(_shot.list, *_shot.view, std::uint64_t{id.generation} << 32 | id.slot, Time::Frame(),
                       target.Width(), target.Height(), target.Samples());
}

void Painter::Clear(const Camera& camera, const ViewUniforms& view, const RenderTarget& target) {
    target.Bind();
    SetViewport(camera.PixelRect());
    if (camera.clear == Camera::Clear::Nothing)
        return;
    const Color color = camera.clear == Camera::Clear::Sky ? view.horizonColor.WithAlpha(1) : camera.backgroundColor;
    glClearColor(color.r, color.g, color.b, color.a);
    glDepthMask(GL_TRUE);
    // No camera reads the depth outside its viewport, and a clear without the scissor is much the quicker.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (camera.clear == Camera::Clear::Color || camera.clear == Camera::Clear::Sky) {
        Enable(GL_SCISSOR_TEST, camera.PixelRect() != WholeOf(target));
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
}

// Below eye level the sky is the colour that the picture was cleared to, and most shots see nothing else of it.
void Painter::DrawSky(const Camera& camera, const ViewUniforms& view) {
    const Vector4 rise = RiseOfSight(camera);
    const Rect rows = RowsAboveHorizon(camera.PixelRect(), rise);
    Program& program = _cache.PassProgram(Pass::Sky);
    if (rows.height <= 0 || !program.Use())
        return;
    program.Set("uRise", rise);
    program.Set("uSky", view.skyColor);
    program.Set("uHorizon", view.horizonColor);
    SetState(SKY_STATE);
    SetScissor(rows);
    glEnable(GL_SCISSOR_TEST);
    CoverViewport();
    glDisable(GL_SCISSOR_TEST);
}

// A shader that may discard leaves the software renderer to shade every pixel before it tests the depth, hidden or not.
// So opaque things are drawn with the cut only in the rows around the opening, and without it above and below. The
// parts overlap by a few rows, in which the cut discards nothing, since the renderer may miss a sample at an edge of
// the scissor. There an opaque thing is drawn twice, exactly alike.
void Painter::DrawBatch(const DrawList::Batch& batch, const ViewUniforms& view, const RenderTarget& target) {
    if (!batch.cut || batch.material->blend != Blend::Opaque) {
        DrawBatchAs(batch, batch.cut, view, target);
        return;
    }
    const auto [cutFrom, cutTo] = RowsNearOpening(view, batch.lowest - view.opening.y);
    const int left = RoundToInt(view.viewport.x), width = RoundToInt(view.viewport.z);
    const int bottom = RoundToInt(view.viewport.y), top = RoundToInt(view.viewport.y + view.viewport.w);
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [from, to, cut] : {std::tuple(bottom, std::min(cutFrom + SEAM_ROWS, top), false),
                                        {cutFrom, cutTo, true},
                                        {std::max(cutTo - SEAM_ROWS, bottom), top, false}}) {
        if (to - from <= (cut ? 0 : SEAM_ROWS))
            continue;
        glScissor(left, from, width, to - from);
        DrawBatchAs(batch, cut, view, target);
    }
    glDisable(GL_SCISSOR_TEST);
    glScissor(left, bottom, width, top - bottom);
}

void Painter::DrawBatchAs(const DrawList::Batch& batch, bool cut, const ViewUniforms& view,
                          const RenderTarget& target) {
    const Material& material = *batch.material;
    const Shader& shader = material.GetShader();
    Program& program = _cache.MaterialProgram(shader, {view.localLights, view.spotLights, cut, batch.sunken});
    if (!program.Use())
        return;
    program.Set(FOG_TARGET, FogTarget(material, view.horizonColor));
    int unit = 0;
    for (const Shader::Uniform& uniform : shader.Uniforms()) {
        const MaterialProperties::Entry& entry = batch.Value(uniform.id);
        if (uniform.type == Shader::Uniform::Type::Float) {
            program.Set(uniform.id, entry.value.x);
        } else if (uniform.type == Shader::Uniform::Type::Vector) {
            program.Set(uniform.id, entry.value);
        } else {
            glActiveTexture(GL_TEXTURE0 + unit); // An upload must not unbind the texture before this one.
            const GLuint texture = _cache.TextureName(entry.texture.Get());
            const bool seesItself = texture == target.ColorTexture();
            program.SetTexture(uniform.id, unit++, seesItself ? _cache.TextureName(nullptr) : texture);
            program.Set(uniform.tiling, entry.value);
        }
    }
    SetState(material);
    if (_intoOverlayLayer && material.blend == Blend::Opaque) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, OPAQUE_COVER, 0xff);
    } else if (_clearsGroundMarks && !material.receiveShadows) {
        // Ground in the kept picture may be marked as sunlit where this now stands in front of it.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 0, 0xff);
    }
    DrawInstances(batch);
}

// Shadows show only where the stencil says that ground is in sight, and each wipes the mark so that none darkens twice.
// So those kept in a still picture and those drawn over it may come in either order. `kept` picks which are drawn.
void Painter::DrawSunShadows(const DrawList& list, StillLayer::Use still, bool kept) {
    if (list.ShadowBatches().empty() || !list.GroundColor())
        return;
    Program& program = _cache.MaterialProgram(Shader::Named(GpuCache::SUN_SHADOW_SHADER), {});
    if (!program.Use())
        return;
    program.Set(FOG_TARGET, Color::WHITE);
    program.Set("_GroundColor", *list.GroundColor());
    SetState(SHADOW_STATE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, SUNLIT_GROUND, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    for (std::size_t batch = 0; batch < list.ShadowBatches().size(); ++batch)
        if ((still != StillLayer::Use::None && _still.HoldsShadow(batch)) == kept)
            DrawInstances(list.ShadowBatches()[batch]);
}

void Painter::DrawInstances(const DrawList::Batch& batch) {
    const Mesh& mesh = *batch.mesh;
    _cache.BindMesh(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    VertexLayout::PointAtInstances(batch.firstInstance);
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    const Mesh::Section whole{0, static_cast<std::uint32_t>(mesh.indices.size())};
    const Mesh::Section section = mesh.sections.empty() ? whole : mesh.sections[batch.section];
    DrawIndices(section.first, section.count, batch.instanceCount);
}

void Painter::Blur(const Camera& camera, const DepthOfField& lens, const RenderTarget& target) {
    constexpr float BLUR_PER_APERTURE = 0.25f, RADIUS_UNITS_PER_HEIGHT = 360, SAMPLES_PER_LEVEL = 4;
    Program& program = _cache.PassProgram(Pass::DepthOfField);
    if (!program.Use())
        return;
    const RenderTarget& sharp = RenderTarget::Ensure(_beforeBlur, target.Width(), target.Height());
    target.CopyTo(sharp, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    target.Bind();
    const Rect view = camera.PixelRect();
    const float radius = lens.maxBlurSize * view.height / RADIUS_UNITS_PER_HEIGHT;
    const float samples = SAMPLES_PER_LEVEL * (1 + static_cast<float>(lens.blurSampleCount));
    program.SetTexture("uColor", 0, sharp.ColorTexture());
    program.SetTexture("uDepth", 1, sharp.DepthTexture());
    program.Set("uFocus", Vector4(lens.FocusDistance(), lens.focalSize / 2, lens.aperture * BLUR_PER_APERTURE, radius));
    program.Set("uClip", Vector4(camera.nearClip, camera.farClip, samples, 0));
    program.Set("uView",
                Vector4(view.x + 0.5f, view.y + 0.5f, view.x + view.width - 0.5f, view.y + view.height - 0.5f));
    SetState(REPLACE_STATE);
    CoverViewport();
}

void Painter::DrawOverlay() {
    const Color color = ColorOverlay::Current();
    if (color.a <= 0)
        return;
    Program& program = _cache.PassProgram(Pass::Overlay);
    if (!program.Use())
        return;
    program.Set("uColor", color);
    SetState(OVERLAY_STATE);
    CoverViewport();
}

void Painter::DrawPanels(const PanelDrawing& drawing, const RenderTarget& target) {
    if (drawing.pieces.empty())
        return;
    Program& program = _cache.PassProgram(Pass::Panels);
    if (!program.Use())
        return;
    program.Set("uScreen", Vector4(target.Width(), target.Height(), 0, 0));
    SetState(OVERLAY_STATE);
    glEnable(GL_SCISSOR_TEST);
    _cache.BindMesh(drawing.mesh);
    for (const PanelDrawing::Piece& piece : drawing.pieces) {
        SetScissor(piece.clip);
        program.SetTexture("uPicture", 0, _cache.TextureName(piece.texture.Get()));
        DrawIndices(piece.indices.first, piece.indices.count, 1);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Painter::CoverViewport() {
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
    ++_stats.triangles;
}

void Painter::DrawIndices(std::uint32_t first, std::uint32_t count, int instances) {
    const auto* offset = reinterpret_cast<const void*>(first * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, offset, instances);
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(count / 3) * instances;
}
