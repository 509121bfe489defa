#pragma once

#include "core/Layer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

class ParticleSystem;

/// A developer's sniffing hole: while B is held, the hole shrinks and sniffs the air straight above it for a while,
/// and a smell spot up there that it keeps on long enough offers its camera.
class SmellManager final : public Component {
public:
    Ref<ParticleSystem> particles; ///< Kept 3 above the hole.
    Ref<SceneObject> windZone;     ///< On while sniffing.
    Vector3 origin{};              ///< The hole, as of this frame.
    /// What it sniffs at. The hole's own mover is in the way of every layer.
    LayerMask raycastMask = LayerMask::Of(Layer::Default);
    float smellDuration = 2; ///< The longest sniff for one press, in seconds.
    float smellTimer = 0;    ///< Seconds left in this sniff.
    bool isSmelling = false;

    void Smell();

private:
    void OnStart() override;
    void OnUpdate() override;

    void StopEffects();
    void SniffUpwards() const;
};
