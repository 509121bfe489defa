/*
 * Decides when the picture of overlaid cameras has stood still long enough to be drawn once and
 * laid over the screen afterwards. A caller gives each camera's signature and cover to PlanFor,
 * which remembers them between frames and answers with the length of a prefix and its use. After a
 * Rebuild the caller must draw that prefix and resolve it, since the next matching call answers
 * Reuse without checking that it was done.
 */
#include "platform/render/gl/OverlayLayer.h"

#include "platform/render/gl/BatchSignature.h"
#include "platform/render/gl/ViewUniforms.h"
#include "platform/render/materials/Material.h"

#include "platform/geometry/Mesh.h"

#include <algorithm>
#include <cstddef>

namespace {

/// Laying the picture over the screen costs about what drawing a layer over the whole of it does, so one that covers
/// less than this, counted in whole screens, is drawn afresh each time.
constexpr float WORTHWHILE_COVER = 1.5f;

/// The share of the picture that the box covers: all of it if some corner lies behind the camera.
float ShareCovered(const Bounds& box, const Matrix4& viewProjection) {
    Vector2 low(1), high(-1);
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector4 clip = viewProjection * Vector4(box.center + sign * box.extents, 1);
        // Negated so that a w that is not a number also counts as covering all.
        if (!(clip.w > 0))
            return 1;
        const Vector2 point = Vector2(clip) / clip.w;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Clipped to the picture, which is 2 by 2 in these coordinates, hence the 4. A box from -0.5
    // to 3 across and over the full height gives 1.5 * 2 / 4 = 0.75.
    const Vector2 size = glm::max(glm::min(high, Vector2(1)) - glm::max(low, Vector2(-1)), Vector2(0));
    return size.x * size.y / 4;
}

} // namespace

std::uint64_t OverlayLayer::SignatureOf(const DrawList& list, const ViewUniforms& view) {
    if (view.sunShadows)
        return BatchSignature::NEVER_STILL;
    // A running clock would change the digest every frame, and no two pictures would ever match.
    ViewUniforms timeless = view;
    timeless.clock = {};
    BatchSignature::Digest digest;
    // The block is floats alone, with no padding, up to the end of the lights.
    digest.Add(&timeless, offsetof(ViewUniforms, lightColor) + sizeof timeless.lightColor);
    for (const int value : {view.localLights, int{view.spotLights}})
        digest.Add(value);
    for (const DrawList::Batch& batch : list.Batches()) {
        const std::uint64_t signature = BatchSignature::Of(list, batch);
        // One such batch rules out its whole camera, as the picture is kept by cameras and not by
        // batches.
        if (signature == BatchSignature::NEVER_STILL || batch.material->blend == Blend::Multiply)
            return BatchSignature::NEVER_STILL;
        digest.Add(signature);
    }
    return digest.Value();
}

float OverlayLayer::CoverOf(const DrawList& list, const ViewUniforms& view) {
    float cover = 0;
    for (const DrawList::Batch& batch : list.Batches())
        for (const DrawList::Instance& instance :
             std::span(list.Instances()).subspan(batch.firstInstance, batch.instanceCount)) {
            // The constructor takes columns, and the instance holds rows.
            const Matrix4 matrix =
                glm::transpose(Matrix4(instance.rows[0], instance.rows[1], instance.rows[2], Vector4(0, 0, 0, 1)));
            cover += ShareCovered(batch.mesh->LocalBounds().Transformed(matrix), view.viewProjection);
        }
    return cover;
}

OverlayLayer::Plan OverlayLayer::PlanFor(std::span<const Overlay> overlays, int frame, int width, int height,
                                         int samples) {
    const bool sized =
        _picture && _picture->Width() == width && _picture->Height() == height && _picture->Samples() == samples;
    Plan plan;
    // Cameras after the kept ones may change freely. The size check comes before `first`, which
    // must not reach past the end.
    if (!_kept.empty() && sized && overlays.size() >= _kept.size() &&
        std::ranges::equal(overlays.first(_kept.size()), _kept)) {
        plan = {_kept.size(), Use::Reuse};
    } else if (frame != _previousFrame) {
        std::size_t still = 0;
        float cover = 0;
        // Stops at the first camera that changed, since a later one cannot be laid beneath it.
        // Covers of 0.9 and 0.8 add up to 1.7, enough to keep; a single full cover of 1 is not.
        while (still < overlays.size() && still < _previous.size() &&
               overlays[still].signature != BatchSignature::NEVER_STILL && overlays[still] == _previous[still])
            cover += overlays[still++].cover;
        if (still > 0 && cover >= WORTHWHILE_COVER) {
            _kept.assign(overlays.begin(), overlays.begin() + static_cast<std::ptrdiff_t>(still));
            RenderTarget::Ensure(_picture, width, height, samples);
            if (samples > 0)
                RenderTarget::Ensure(_resolved, width, height);
            plan = {still, Use::Rebuild};
        }
    }
    if (plan.use == Use::None)
        _kept.clear();
    // Recorded after the comparison above, and once a frame, so that stillness is judged between
    // frames and not between two pictures of one frame.
    if (frame != _previousFrame) {
        _previous.assign(overlays.begin(), overlays.end());
        _previousFrame = frame;
    }
    return plan;
}

void OverlayLayer::Resolve() const {
    if (_picture->Samples() > 0)
        _picture->CopyTo(*_resolved, GL_COLOR_BUFFER_BIT);
}
