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
#include <functional>
#include <span>

namespace {

using BatchSignature::Digest;
using BatchSignature::NEVER_STILL;

/// Things drawn after the opaque ones may lie on what moves, so only opaque things are kept.
std::uint64_t Signature(const DrawList& list, const DrawList::Batch& batch) {
    return batch.queue >= RenderQueue::DECAL ? NEVER_STILL : BatchSignature::Of(list, batch);
}

std::uint64_t ShadowSignature(const DrawList& list, const DrawList::Batch& batch) {
    constexpr std::uint64_t SHADOW = 0x5348414457;
    Digest digest;
    for (const std::uint64_t value :
         {SHADOW, std::uint64_t(batch.section), std::uint64_t(batch.mirrored), std::uint64_t(batch.mesh->Revision())})
        digest.Add(value);
    digest.Add(batch.mesh->Id());
    BatchSignature::AddInstances(digest, list, batch);
    return digest.Value();
}

/// All of the view but the clock and the camera's pose, which `IsAimedAlike` compares.
std::uint64_t ViewSignature(const ViewUniforms& view, std::uint64_t camera, int width, int height, int samples) {
    ViewUniforms timeless = view;
    timeless.clock = {};
    timeless.viewProjection = {};
    timeless.cameraForward = {};
    timeless.cameraPosition = {0, 0, 0, view.cameraPosition.w};
    Digest digest;
    // The block is floats alone, with no padding, up to the end of the lights.
    digest.Add(&timeless, offsetof(ViewUniforms, lightColor) + sizeof timeless.lightColor);
    for (const std::uint64_t value :
         {camera, std::uint64_t(width), std::uint64_t(height), std::uint64_t(samples), std::uint64_t(view.localLights),
          std::uint64_t(view.spotLights), std::uint64_t(view.sunShadows)})
        digest.Add(value);
    return digest.value;
}

/// The least w, in clip space, of any point of the box that is in sight: of its faces cut to the view, or of the near
/// plane where the box holds a corner of it. `planes` bound the view, with the camera at the origin, and `nearCorners`
/// are the near plane's.
float NearestInSight(const Bounds& box, const Vector4& depth, std::span<const Vector4> planes,
                     std::span<const Vector3> nearCorners) {
    float nearest = INFINITE;
    for (const Vector3 corner : nearCorners)
        if (!glm::any(glm::greaterThan(glm::abs(corner - box.center), box.extents)))
            nearest = std::min(nearest, glm::dot(depth, Vector4(corner, 1)));
    std::vector<Vector3> face, cut;
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f}) {
            face.clear();
            for (const auto [u, v] : {std::pair(-1.0f, -1.0f), {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
                Vector3 sign;
                sign[axis] = side;
                sign[(axis + 1) % 3] = u;
                sign[(axis + 2) % 3] = v;
                face.push_back(box.center + sign * box.extents);
            }
            for (const Vector4& plane : planes) {
                cut.clear();
                for (std::size_t i = 0; i < face.size(); ++i) {
                    const Vector3 from = face[(i + face.size() - 1) % face.size()], to = face[i];
                    const float before = glm::dot(plane, Vector4(from, 1)), after = glm::dot(plane, Vector4(to, 1));
                    if ((before >= 0) != (after >= 0))
                        cut.push_back(from + (to - from) * (before / (before - after)));
                    if (after >= 0)
                        cut.push_back(to);
                }
                std::swap(face, cut);
            }
            for (const Vector3 point : face)
                nearest = std::min(nearest, glm::dot(depth, Vector4(point, 1)));
        }
    return nearest;
}

/// The least w of anything that the list draws, as `NearestInSight` gives it for the box around each instance.
float NearestInSight(const DrawList& list, const Matrix4& viewProjection) {
    const auto row = [&](int i) {
        return Vector4(viewProjection[0][i], viewProjection[1][i], viewProjection[2][i], viewProjection[3][i]);
    };
    const std::array planes{row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2)};
    const Matrix4 toView = glm::inverse(viewProjection);
    std::array<Vector3, 4> nearCorners;
    for (int corner = 0; corner < 4; ++corner) {
        const Vector4 point = toView * Vector4(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, -1, 1);
        nearCorners[corner] = Vector3(point) / point.w;
    }
    float nearest = INFINITE;
    for (const DrawList::Batch& batch : list.Batches())
        for (int i = batch.firstInstance; i < batch.firstInstance + batch.instanceCount; ++i) {
            const DrawList::Instance& instance = list.Instances()[i];
            const Matrix4 matrix =
                glm::transpose(Matrix4(instance.rows[0], instance.rows[1], instance.rows[2], Vector4(0, 0, 0, 1)));
            nearest = std::min(
                nearest, NearestInSight(batch.mesh->LocalBounds().Transformed(matrix), row(3), planes, nearCorners));
        }
    return nearest;
}

/// A camera at rest may still turn by a millionth of a radian, or drift by a hundred-thousandth of a unit, a frame as
/// it settles. Moves that shift no point by more than about a fiftieth of a pixel leave the kept picture as it was.
/// `nearest` gives the least w in clip space of anything in sight, where a drift shifts most.
bool IsAimedAlike(const StillLayer::Aim& a, const StillLayer::Aim& b, int width, int height,
                  const std::function<float()>& nearest) {
    const float halfSize = 0.5f * static_cast<float>(std::max(width, height));
    const float most = 1 / (50 * std::sqrt(3.0f) * halfSize);
    for (int column = 0; column < 4; ++column)
        if (glm::any(glm::greaterThan(glm::abs(a.viewProjection[column] - b.viewProjection[column]), Vector4(most))))
            return false;
    if (glm::any(glm::greaterThan(glm::abs(a.forward - b.forward), Vector4(most))))
        return false;
    if (a.position == b.position)
        return true;
    // To first order, a point's place in the picture moves by the drift's x and y in clip space, and by as much as
    // its w again, over the point's w.
    const Vector4 drift = a.viewProjection * Vector4(a.position - b.position, 0);
    return (std::abs(drift.x) + std::abs(drift.y) + std::sqrt(2.0f) * std::abs(drift.w)) * halfSize * 50 <= nearest();
}

} // namespace

StillLayer::Use StillLayer::Plan(const DrawList& list, const ViewUniforms& view, std::uint64_t camera, int frame,
                                 int width, int height, int samples) {
    const std::vector<DrawList::Batch>& batches = list.Batches();
    const std::vector<DrawList::Batch>& shadows = list.ShadowBatches();
    // Shadows fall after the decals, so they are kept only where there are none.
    const bool decals = std::ranges::any_of(batches, [](const DrawList::Batch& batch) {
        return batch.queue >= RenderQueue::DECAL && batch.queue < RenderQueue::TRANSPARENT;
    });
    _shadowsFrom = batches.size();
    std::vector<std::uint64_t> current(batches.size() + shadows.size(), NEVER_STILL);
    std::vector<std::size_t> grounds;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        current[i] = Signature(list, batches[i]);
        if (batches[i].material->receiveShadows && batches[i].queue < RenderQueue::DECAL)
            grounds.push_back(i);
    }
    for (std::size_t i = 0; i < shadows.size() && !decals; ++i)
        current[_shadowsFrom + i] = ShadowSignature(list, shadows[i]);
    const std::uint64_t viewSignature = ViewSignature(view, camera, width, height, samples);
    const Aim aim{view.viewProjection, view.cameraForward, Vector3(view.cameraPosition)};
    std::optional<float> nearest;
    const std::function<float()> nearestInSight = [&] {
        if (!nearest)
            nearest = NearestInSight(list, view.viewProjection);
        return *nearest;
    };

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
    if (!_kept.empty() && viewSignature == _keptView && IsAimedAlike(aim, _keptAim, width, height, nearestInSight) &&
        mark(_kept) && shadowsLieRight()) {
        use = Use::Reuse;
    } else if (frame != _previousFrame && viewSignature == _previousView &&
               IsAimedAlike(aim, _previousAim, width, height, nearestInSight)) {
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
