#pragma once

#include "platform/audio/synthesis/EffectLayer.h"

#include <cstdint>
#include <optional>
#include <random>

/// Turns the layers of one effect into samples.
class LayerRenderer {
public:
    /// Rendering has its own generator: it runs on another thread, and must not disturb the game's.
    explicit LayerRenderer(uint32_t seed) : _random(seed) {}

    /// One strike of the layer, with its envelope and a peak of 1.
    Samples Hit(const EffectLayer& layer, const Glide& note, float semitones);
    /// The layer held for `seconds`, with a peak of 1, its end meeting its beginning.
    Samples Drone(const EffectLayer& layer, const Glide& note, float seconds);

    float Random(float least, float most);

private:
    /// `isLoop` rounds every rate to whole cycles.
    Samples Tone(const EffectLayer& layer, const Glide& note, float semitones, float seconds, bool isLoop);
    Samples Noise(EffectLayer::Source colour, size_t frames, bool isLoop);
    Samples PlayInstrument(const EffectLayer& layer, const Glide& note, const std::vector<double>& cycles);
    void Wobble(const EffectLayer& layer, Samples& samples, bool isLoop);

    std::mt19937 _random;
    std::optional<Orchestra> _orchestra; ///< Seated only for an effect that needs it.
};
