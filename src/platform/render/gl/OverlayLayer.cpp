#include "platform/render/gl/OverlayLayer.h"

#include "platform/render/gl/BatchSignature.h"
#include "platform/render/gl/ViewUniforms.h"
#include "platform/render/materials/Material.h"

#include <algorithm>
#include <cstddef>

std::uint64_t OverlayLayer::SignatureOf(const DrawList& list, const ViewUniforms& view) {
    if (view.sunShadows)
        return BatchSignature::NEVER_STILL;
    ViewUniforms timeless = view;
    timeless.clock = {};
    BatchSignature::Digest digest;
    // The block is floats alone, with no padding, up to the end of the lights.
    digest.Add(&timeless, offsetof(ViewUniforms, lightColor) + sizeof timeless.lightColor);
    for (const int value : {view.localLights, int{view.spotLights}})
        digest.Add(value);
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto instances = std::span(list.Instances()).subspan(batch.firstInstance, batch.instanceCount);
        const std::uint64_t signature = BatchSignature::Of(batch, instances);
        if (signature == BatchSignature::NEVER_STILL || batch.material->blend == Blend::Multiply)
            return BatchSignature::NEVER_STILL;
        digest.Add(signature);
    }
    return digest.Value();
}

OverlayLayer::Plan OverlayLayer::PlanFor(std::span<const Overlay> overlays, int frame, int width, int height,
                                         int samples) {
    const bool sized =
        _picture && _picture->Width() == width && _picture->Height() == height && _picture->Samples() == samples;
    Plan plan;
    if (!_kept.empty() && sized && overlays.size() >= _kept.size() &&
        std::ranges::equal(overlays.first(_kept.size()), _kept)) {
        plan = {_kept.size(), Use::Reuse};
    } else if (frame != _previousFrame) {
        std::size_t still = 0;
        while (still < overlays.size() && still < _previous.size() &&
               overlays[still].signature != BatchSignature::NEVER_STILL && overlays[still] == _previous[still])
            ++still;
        if (still > 0) {
            _kept.assign(overlays.begin(), overlays.begin() + static_cast<std::ptrdiff_t>(still));
            RenderTarget::Ensure(_picture, width, height, samples);
            if (samples > 0)
                RenderTarget::Ensure(_resolved, width, height);
            plan = {still, Use::Rebuild};
        }
    }
    if (plan.use == Use::None)
        _kept.clear();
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
