#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/synthesis/EffectLayer.h"

#include <cstdint>

class LayerRenderer;

/// A sound effect made from a recipe: layers joined by "+", such as "sine 300>900 0.1s + noise 0.02s hp 3000".
class EffectClip final : public AudioClip {
public:
    /// `loopSeconds` is 0 for an effect that plays once. The seed decides its noise and scatter. Throws NotationError.
    EffectClip(std::string_view recipe, float loopSeconds, uint32_t seed);

    float Duration() const override;
    Samples Render() const override;

private:
    bool IsLoop() const { return _loopSeconds > 0.0f; }
    float ScatterSeconds(const EffectLayer& layer) const;
    float EndOf(const EffectLayer& layer) const;
    void MixHits(const EffectLayer& layer, LayerRenderer& renderer, Samples& mix) const;

    std::vector<EffectLayer> _layers;
    float _loopSeconds;
    uint32_t _seed;
};
