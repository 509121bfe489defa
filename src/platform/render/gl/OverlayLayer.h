#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/gl/RenderTarget.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct ViewUniforms;

/// The picture of the cameras that draw over the screen's (the interface), kept apart from what lies under it while
/// it stands still. A phone or a card over the screen is two or three layers of blended pixels, each sample of each
/// paid for again every frame with no GPU; kept, it is one layer of one sample, laid over whatever moves beneath.
///
/// The picture is drawn on clear black with its colours multiplied by their cover, which is what blending towards it
/// gives, so that laying it over the scene gives what drawing straight over the scene would: to the eighth bit, and
/// but for edges that fall within one pixel of an edge of the scene. Multiplying blends cannot be kept so.
class OverlayLayer {
public:
    enum class Use {
        None,    ///< Draw the cameras as usual.
        Rebuild, ///< Draw the first `count` into `Picture()`, call `Resolve`, then go on as for `Reuse`.
        Reuse,   ///< Lay `Resolved()` over the screen in place of the first `count`.
    };

    struct Overlay {
        std::uint64_t id;
        std::uint64_t signature; ///< `SignatureOf` its picture.
        float cover;             ///< `CoverOf` its picture.

        friend bool operator==(const Overlay& a, const Overlay& b) {
            return a.id == b.id && a.signature == b.signature;
        }
    };

    struct Plan {
        std::size_t count = 0;
        Use use = Use::None;
    };

    /// All that its picture is made from, or `BatchSignature::NEVER_STILL` if it is not to be kept.
    static std::uint64_t SignatureOf(const DrawList& list, const ViewUniforms& view);
    /// How many times over its batches cover the camera's picture, each by the box around each of its instances.
    static float CoverOf(const DrawList& list, const ViewUniforms& view);

    /// Once for each picture of the screen. `overlays` are the cameras, one after the other in drawing order, that
    /// clear only the depth and cover the whole screen; a prefix of them is kept, if it covers enough to be worth
    /// laying over the screen in one piece. `frame` as for `StillLayer::Plan`.
    Plan PlanFor(std::span<const Overlay> overlays, int frame, int width, int height, int samples);

    const RenderTarget& Picture() const { return *_picture; }
    const RenderTarget& Resolved() const { return _picture->Samples() > 0 ? *_resolved : *_picture; }
    /// From `Picture()` to `Resolved()`.
    void Resolve() const;

private:
    std::vector<Overlay> _previous, _kept;
    int _previousFrame = -1;
    std::optional<RenderTarget> _picture, _resolved;
};
