#pragma once

#include "platform/math/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/gl/RenderTarget.h"

#include <cstdint>
#include <optional>
#include <vector>

struct ViewUniforms;

/// The opaque part of a camera's picture that stood still from one frame of play to the next, kept so that a still
/// view redraws only what moves. With no GPU, every layer of pixels costs about the same hidden or seen, so a view in
/// which a few characters breathe would otherwise pay for all its rock and furniture again each frame.
///
/// A batch stands still when its mesh, material, property values, textures and instances are as they were, its shader
/// does not read the clock, and the view (camera, lights, sun, fog, opening, size) is unchanged. The kept picture
/// holds those batches alone, drawn in their usual order, and the shadows of still things on still ground where no
/// decal lies under them; the rest are drawn over a copy of it.
class StillLayer {
public:
    /// Where the camera is and looks, which may drift by a hair without spoiling what is kept.
    struct Aim {
        Matrix4 viewProjection;
        Vector4 forward;
        Vector3 position;
    };

    enum class Use {
        None,    ///< Clear and draw everything, as usual.
        Rebuild, ///< Draw the still batches into `Picture()`, then go on as for `Reuse`.
        Reuse,   ///< Copy `Picture()` in place of the clear, and draw only the batches that it does not hold.
    };

    /// Once for each picture of the camera, after its batches are gathered. `frame` counts frames of play: pictures
    /// drawn within one frame see nothing stand still that they did not see before.
    Use Plan(const DrawList& list, const ViewUniforms& view, std::uint64_t camera, int frame, int width, int height,
             int samples);
    /// Whether the kept picture holds the batch, by its place in `DrawList::Batches()`, this picture.
    bool Holds(std::size_t batch) const { return batch < _shadowsFrom && batch < _held.size() && _held[batch]; }
    /// The same, by place in `DrawList::ShadowBatches()`.
    bool HoldsShadow(std::size_t batch) const {
        return _shadowsFrom + batch < _held.size() && _held[_shadowsFrom + batch];
    }
    const RenderTarget& Picture() const { return *_picture; }

private:
    std::vector<std::uint64_t> _previous; ///< Sorted: the still candidates of the last frame of play.
    std::uint64_t _previousView = 0;
    Aim _previousAim{};
    int _previousFrame = -1;

    std::vector<std::uint64_t> _kept; ///< Sorted: what the picture holds. Empty when it holds nothing.
    std::uint64_t _keptView = 0;
    Aim _keptAim{};
    std::optional<RenderTarget> _picture;
    std::vector<bool> _held;      ///< The batches, then the shadows.
    std::size_t _shadowsFrom = 0; ///< In `_held`.
};
