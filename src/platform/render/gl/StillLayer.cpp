#include "platform/render/gl/StillLayer.h"

#include "platform/geometry/Mesh.h"
#include "platform/render/gl/BatchSignature.h"
#include "platform/render/gl/ViewUniforms.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/materials/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>

namespace {

using BatchSignature::Digest;
using BatchSignature::NEVER_STILL;

/// Things drawn after the opaque ones may lie on what moves, so only opaque things are kept.
std::uint64_t Signature(const DrawList::Batch& batch, std::span<const DrawList::Instance> instances) {
    return batch.queue >= RenderQueue::DECAL ? NEVER_STILL : BatchSignature::Of(batch, instances);
}

std::uint64_t ShadowSignature(const DrawList::Batch& batch, std::span<const DrawList::Instance> instances) {
    constexpr std::uint64_t SHADOW = 0x5348414457;
    Digest digest;
    for (const std::uint64_t value :
         {SHADOW, std::uint64_t(batch.section), std::uint64_t(batch.mirrored), std::uint64_t(batch.mesh->Revision())})
        digest.Add(value);
    digest.Add(batch.mesh->Id());
    digest.Add(instances.data(), instances.size_bytes());
    return digest.Value();
}

/// All of the view but the clock and the camera's turn, which `IsAimedAlike` compares.
std::uint64_t ViewSignature(const ViewUniforms& view, std::uint64_t camera, int width, int height, int samples) {
    ViewUniforms timeless = view;
    timeless.clock = {};
    timeless.viewProjection = {};
    timeless.cameraForward = {};
    Digest digest;
    // The block is floats alone, with no padding, up to the end of the lights.
    digest.Add(&timeless, offsetof(ViewUniforms, lightColor) + sizeof timeless.lightColor);
    for (const std::uint64_t value :
         {camera, std::uint64_t(width), std::uint64_t(height), std::uint64_t(samples), std::uint64_t(view.localLights),
          std::uint64_t(view.spotLights), std::uint64_t(view.sunShadows)})
        digest.Add(value);
    return digest.value;
}

/// A camera at rest may still turn by a millionth of a radian a frame as it settles. Turns that move no point by more
/// than about a fiftieth of a pixel leave the kept picture as it was.
bool IsAimedAlike(const StillLayer::Aim& a, const StillLayer::Aim& b, int width, int height) {
    const float most = 1 / (50 * std::sqrt(3.0f) * 0.5f * static_cast<float>(std::max(width, height)));
    for (int column = 0; column < 4; ++column)
        if (glm::any(glm::greaterThan(glm::abs(a.viewProjection[column] - b.viewProjection[column]), Vector4(most))))
            return false;
    return !glm::any(glm::greaterThan(glm::abs(a.forward - b.forward), Vector4(most)));
}

} // namespace

StillLayer::Use StillLayer::Plan(const DrawList& list, const ViewUniforms& view, std::uint64_t camera, int frame,
                                 int width, int height, int samples) {
    const std::vector<DrawList::Batch>& batches = list.Batches();
    const std::vector<DrawList::Batch>& shadows = list.ShadowBatches();
    const auto instancesOf = [&](const DrawList::Batch& batch) {
        return std::span(list.Instances()).subspan(batch.firstInstance, batch.instanceCount);
    };
    // Shadows fall after the decals, so they are kept only where there are none.
    const bool decals = std::ranges::any_of(batches, [](const DrawList::Batch& batch) {
        return batch.queue >= RenderQueue::DECAL && batch.queue < RenderQueue::TRANSPARENT;
    });
    _shadowsFrom = batches.size();
    std::vector<std::uint64_t> current(batches.size() + shadows.size(), NEVER_STILL);
    std::vector<std::size_t> grounds;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        current[i] = Signature(batches[i], instancesOf(batches[i]));
        if (batches[i].material->receiveShadows && batches[i].queue < RenderQueue::DECAL)
            grounds.push_back(i);
    }
    for (std::size_t i = 0; i < shadows.size() && !decals; ++i)
        current[_shadowsFrom + i] = ShadowSignature(shadows[i], instancesOf(shadows[i]));
    const std::uint64_t viewSignature = ViewSignature(view, camera, width, height, samples);
    const Aim aim{view.viewProjection, view.cameraForward};

    // Marks what `kept` holds of this picture's batches, each kept one at most once; false if some kept one is gone.
    const auto mark = [&](const std::vector<std::uint64_t>& kept) {
        std::vector<std::uint64_t> unused = kept;
        _held.assign(current.size(), false);
        for (std::size_t i = 0; i < current.size(); ++i) {
            const auto found = std::ranges::lower_bound(unused, current[i]);
            if (current[i] != NEVER_STILL && found != unused.end() && *found == current[i]) {
                _held[i] = true;
                unused.erase(found);
            }
        }
        return unused.empty();
    };

    // Kept shadows lie on kept ground alone: ground drawn afresh would be marked as sunlit under them.
    const auto shadowsLieRight = [&] {
        return std::ranges::none_of(_held.begin() + static_cast<std::ptrdiff_t>(_shadowsFrom), _held.end(),
                                    [](bool held) { return held; }) ||
               std::ranges::all_of(grounds, [&](std::size_t i) { return _held[i]; });
    };

    Use use = Use::None;
    if (!_kept.empty() && viewSignature == _keptView && IsAimedAlike(aim, _keptAim, width, height) && mark(_kept) &&
        shadowsLieRight()) {
        use = Use::Reuse;
    } else if (frame != _previousFrame && viewSignature == _previousView &&
               IsAimedAlike(aim, _previousAim, width, height)) {
        const auto isStill = [&](std::uint64_t signature) {
            return signature != NEVER_STILL && std::ranges::binary_search(_previous, signature);
        };
        const bool groundStill = std::ranges::all_of(grounds, [&](std::size_t i) { return isStill(current[i]); });
        std::vector<std::uint64_t> still;
        for (std::size_t i = 0; i < current.size(); ++i)
            if (isStill(current[i]) && (i < _shadowsFrom || groundStill))
                still.push_back(current[i]);
        std::ranges::sort(still);
        if (!still.empty()) {
            _kept = std::move(still);
            _keptView = viewSignature;
            _keptAim = aim;
            mark(_kept);
            RenderTarget::Ensure(_picture, width, height, samples);
            use = Use::Rebuild;
        }
    }
    if (use == Use::None) {
        _kept.clear();
        _held.clear();
    }

    if (frame != _previousFrame) {
        std::erase(current, NEVER_STILL);
        std::ranges::sort(current);
        _previous = std::move(current);
        _previousView = viewSignature;
        _previousAim = aim;
        _previousFrame = frame;
    }
    return use;
}
