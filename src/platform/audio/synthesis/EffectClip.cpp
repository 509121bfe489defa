/*
 * Turns a recipe into samples. The constructor parses the layers and refuses an effect that is too
 * long, so rendering deals only with valid ones. `Render` mixes every layer into one buffer, as a
 * drone or as separate hits with echoes, then wraps the mix at the effect's duration and evens out
 * its loudness. One random generator serves all layers in turn, so an added or moved draw changes
 * what comes after it.
 */
#include "platform/audio/synthesis/EffectClip.h"

#include "platform/audio/synthesis/LayerRenderer.h"
#include "platform/audio/synthesis/Notation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float MAX_SECONDS = 60.0f;
constexpr float LOUDNESS = 0.22f;
constexpr float LOOP_LOUDNESS = 0.12f; ///< A sound that goes on seems louder.
constexpr float LOUDNESS_WINDOW_SECONDS = 0.1f;
constexpr float MAX_PEAK = 0.8f;

// Adds to what is there and lengthens the mix where needed. The start is a frame count used as an
// index, so both must have one channel.
void MixInto(Samples& mix, const Samples& sound, float startSeconds, float gain) {
    const size_t start = FramesIn(startSeconds);
    mix.values.resize(std::max(mix.values.size(), start + sound.values.size()));
    for (size_t i = 0; i < sound.values.size(); ++i) {
        mix.values[start + i] += gain * sound.values[i];
    }
}

float Spacing(const EffectLayer& layer) {
    return layer.every.value_or(layer.HitLength());
}

} // namespace

EffectClip::EffectClip(std::string_view recipe, float loopSeconds, uint32_t seed)
    : _loopSeconds(loopSeconds), _seed(seed) {
    for (std::string_view layer : Notation::Split(recipe, '+')) {
        _layers.push_back(EffectLayer::Parse(layer));
        // `EndOf` depends on the loop length through `ScatterSeconds`, so `_loopSeconds` must be
        // set before this.
        if (std::max(EndOf(_layers.back()), loopSeconds) > MAX_SECONDS) {
            throw NotationError("an effect lasts a minute at most");
        }
    }
    if (_layers.empty()) {
        throw NotationError("the recipe is empty");
    }
}

float EffectClip::ScatterSeconds(const EffectLayer& layer) const {
    return layer.over.value_or(IsLoop() ? _loopSeconds : 0.5f);
}

float EffectClip::EndOf(const EffectLayer& layer) const {
    const float lastHit =
        layer.scatter > 0.0f ? ScatterSeconds(layer) : Spacing(layer) * static_cast<float>(layer.HitCount() - 1);
    // Three hits 0.2s apart, each 0.1s long, starting at 0.1s, end at 0.1 + 0.4 + 0.1 = 0.6s.
    // Scattered hits count as if the last came at the very end of their span.
    return layer.start + lastHit + layer.HitLength() + layer.echo.rate * static_cast<float>(layer.EchoCount());
}

float EffectClip::Duration() const {
    float end = 0.0f;
    for (const EffectLayer& layer : _layers) {
        end = std::max(end, EndOf(layer));
    }
    // A loop lasts exactly as long as asked, even when its hits or echoes run on past that.
    return IsLoop() ? _loopSeconds : end;
}

Samples EffectClip::Render() const {
    // A fresh generator for each call makes the same clip render the same way every time.
    LayerRenderer renderer(_seed);
    Samples mix;
    for (const EffectLayer& layer : _layers) {
        if (IsLoop() && !layer.length && layer.scatter == 0.0f) {
            for (const Glide& note : layer.notes) {
                MixInto(mix, renderer.Drone(layer, note, _loopSeconds), layer.start, layer.gain);
            }
        } else {
            MixHits(layer, renderer, mix);
        }
    }
    // In a loop, tails that pass the end carry on at the beginning, so the seam is not heard.
    mix.WrapAt(FramesIn(Duration()));
    mix.Normalise(IsLoop() ? LOOP_LOUDNESS : LOUDNESS, LOUDNESS_WINDOW_SECONDS, MAX_PEAK);
    return mix;
}

void EffectClip::MixHits(const EffectLayer& layer, LayerRenderer& renderer, Samples& mix) const {
    const bool isScattered = layer.scatter > 0.0f;
    const auto count = static_cast<float>(layer.HitCount());
    for (int hit = 0; hit < layer.HitCount(); ++hit) {
        const auto index = static_cast<float>(hit);
        // Each scattered hit keeps to its own slot: they neither clump nor leave gaps, and `fade` and `rise` follow
        // time.
        const float time = isScattered ? (index + renderer.Random(0.0f, 1.0f)) / count * ScatterSeconds(layer)
                                       : index * Spacing(layer);
        // With a fade of 0.5 the third hit has a quarter of the gain. A fade of 0 leaves the first
        // hit, since 0 to the power 0 is 1.
        const float gain =
            layer.gain * std::pow(layer.fade, index) * (isScattered ? renderer.Random(0.4f, 1.0f) : 1.0f);
        const float semitones = index * layer.rise + renderer.Random(-layer.jitter, layer.jitter);
        // In a row, hits go through the notes in turn and start again. A random pick can equal the
        // number of notes, which the remainder below brings back to the first.
        const float pick = isScattered ? renderer.Random(0.0f, static_cast<float>(layer.notes.size())) : index;
        const Samples sound =
            renderer.Hit(layer, layer.notes[static_cast<size_t>(pick) % layer.notes.size()], semitones);
        // Echo 0 is the hit itself, at full gain whatever the depth. The sound is rendered once,
        // so its echoes are exact copies.
        for (int echo = 0; echo <= layer.EchoCount(); ++echo) {
            const auto order = static_cast<float>(echo);
            MixInto(mix, sound, layer.start + time + order * layer.echo.rate, gain * std::pow(layer.echo.depth, order));
        }
    }
}
