/*
 * Synthesises single hits and loopable drones for a layer. Both go through `Tone`, which makes
 * noise, an oscillator or an instrument, then applies drive, filters and wobbles in that order.
 * Pitch is handled as a running count of cycles, which oscillators read as phase and instruments
 * as a position in their recording. For a loop, periodic parts are rounded to whole cycles so that
 * the end meets the beginning. Results are scaled to full peak, which leaves loudness to the
 * caller.
 */
#include "platform/audio/synthesis/LayerRenderer.h"

#include "platform/audio/synthesis/Notation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Source = EffectLayer::Source;
using Filter = EffectLayer::Filter;

constexpr double TURN = 2.0 * std::numbers::pi;
// Kept below half the sample rate, where the tangent in `ApplyFilter` would grow without limit.
constexpr float HIGHEST_HERTZ = 0.45f * SAMPLE_RATE;

float Fraction(size_t index, size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

float Sine(double cycles) {
    return static_cast<float>(std::sin(TURN * cycles));
}

/// How many times something at `hertz` goes round in `frames`; a whole number in a loop.
double CyclesIn(size_t frames, float hertz, bool isLoop) {
    const double cycles = static_cast<double>(frames) / SAMPLE_RATE * hertz;
    // A 3.3 hertz wobble over two seconds makes 6.6 cycles, or 7 in a loop. In a loop even a rate
    // of 0 goes round once.
    return isLoop ? std::max(1.0, std::round(cycles)) : cycles;
}

/// The cycles that the pitch has been through at each frame, and at the end.
std::vector<double> CountCycles(const EffectLayer& layer, const Glide& note, float semitones, size_t frames,
                                bool isLoop) {
    // Adding up the pitch frame by frame keeps the phase continuous while the pitch moves. The
    // extra last entry holds the total, and gives the last frame a step of its own.
    const double vibratoCycles = CyclesIn(frames, layer.vibrato.rate, isLoop);
    std::vector<double> cycles(frames + 1);
    for (size_t i = 0; i < frames; ++i) {
        const float progress = Fraction(i, frames);
        const float bend = semitones + layer.vibrato.depth * Sine(vibratoCycles * progress);
        const float hertz = std::min(note.At(progress) * std::exp2(bend / Notation::OCTAVE), HIGHEST_HERTZ);
        cycles[i + 1] = cycles[i] + static_cast<double>(hertz) / SAMPLE_RATE;
    }
    if (isLoop) {
        // Scales the whole count evenly, so that a glide keeps its shape: 440.3 cycles become 440,
        // a change too small to notice.
        const double stretch = std::max(1.0, std::round(cycles.back())) / cycles.back();
        for (double& count : cycles) {
            count *= stretch;
        }
    }
    return cycles;
}

/// A saw whose drop is rounded over two samples (a polynomial band-limited step), so that high notes do not alias.
float Saw(double cycles, float step) {
    // `step` is the cycles in one frame. Only phases within one step of the drop are corrected; at
    // the drop itself the value is 0, midway between the two ends.
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    const float afterDrop = std::max(0.0f, 1.0f - phase / step);
    const float beforeDrop = std::max(0.0f, 1.0f - (1.0f - phase) / step);
    return 2.0f * phase - 1.0f + afterDrop * afterDrop - beforeDrop * beforeDrop;
}

float Wave(Source shape, double cycles, float step) {
    switch (shape) {
    // Four times the distance to the nearest whole number, less 1. The quarter cycle of offset
    // makes it start at 0 and rise, as the sine does.
    case Source::Triangle: return static_cast<float>(4.0 * std::abs(cycles + 0.25 - std::round(cycles + 0.25)) - 1.0);
    // Two saws half a cycle apart differ by 1 in the first half and by -1 in the second; both
    // edges inherit the saw's rounding.
    case Source::Square: return Saw(cycles + 0.5, step) - Saw(cycles, step);
    case Source::Saw: return Saw(cycles, step);
    default: return Sine(cycles);
    }
}

Samples Oscillate(const EffectLayer& layer, const std::vector<double>& cycles, bool isLoop) {
    // In a loop the modulator must also complete whole cycles: a rate of 1.5 over 441 cycles would
    // make 661.5, so it is adjusted to make 662.
    const double fmRatio = isLoop ? std::round(layer.fm.rate * cycles.back()) / cycles.back() : layer.fm.rate;
    Samples out{1, std::vector<float>(cycles.size() - 1)};
    for (size_t i = 0; i < out.values.size(); ++i) {
        const double modulation = layer.fm.depth / TURN * Sine(cycles[i] * fmRatio);
        out.values[i] = Wave(layer.source, cycles[i] + modulation, static_cast<float>(cycles[i + 1] - cycles[i]));
    }
    return out;
}

/// A state-variable filter, which stays stable while its cutoff sweeps. A loop goes through it twice, so that the
/// filter begins in the state in which it ends.
void ApplyFilter(const Filter& filter, float resonance, Samples& samples, bool isLoop) {
    // The output overwrites the samples, and a second pass must read the unfiltered ones again.
    const std::vector<float> input = samples.values;
    const float damping = 1.0f / resonance;
    float bandState = 0.0f;
    float lowState = 0.0f;
    for (int pass = isLoop ? 2 : 1; pass > 0; --pass) {
        for (size_t i = 0; i < input.size(); ++i) {
            const float cutoff = std::min(filter.cutoff.At(Fraction(i, input.size())), HIGHEST_HERTZ);
            const float g = std::tan(std::numbers::pi_v<float> * cutoff / SAMPLE_RATE);
            // Solves for this frame's high-pass output with the feedback included, instead of
            // using the last frame's output. The two states are carried on to the next frame, so
            // they are updated only after all three outputs are known.
            const float high = (input[i] - (damping + g) * bandState - lowState) / (1.0f + g * (damping + g));
            const float band = g * high + bandState;
            const float low = g * band + lowState;
            bandState = g * high + band;
            lowState = g * band + low;
            samples.values[i] = filter.type == Filter::Type::LowPass    ? low
                                : filter.type == Filter::Type::HighPass ? high
                                                                        : band;
        }
    }
}

void ScaleToFullPeak(Samples& samples) {
    // Silence stays as it is, since there is no peak to divide by.
    if (const float peak = samples.Peak(); peak > 0.0f) {
        samples.Scale(1.0f / peak);
    }
}

void ApplyDrive(float drive, Samples& samples) {
    // Bringing the peak to 1 first makes a given drive distort equally whatever the source's
    // level. At a drive of 3, a value of 1 becomes 0.995 and 0.5 becomes 0.905.
    ScaleToFullPeak(samples);
    for (float& value : samples.values) {
        value = std::tanh(value * drive);
    }
}

/// Begins and ends at 0, so that a hit never clicks.
float Envelope(const EffectLayer& layer, float time) {
    constexpr float DECAY_RATE = 4.0f;
    constexpr float INSTRUMENT_RELEASE = 0.4f; // Of the length: an instrument has a decay of its own.
    const float length = layer.HitLength();
    // The cap leaves some time to die away in, so that the division further down is never by 0.
    const float attack = std::min(layer.attack, 0.95f * length);
    const float rising = std::min(1.0f, time / attack);
    if (layer.release || layer.source == Source::Instrument) {
        // By default an instrument hit of 0.6s holds its level until 0.36s, then falls in a
        // straight line for 0.24s.
        return rising * std::min(1.0f, (length - time) / layer.release.value_or(INSTRUMENT_RELEASE * length));
    }
    // The exponential alone would still be at 0.018 at the end; the linear factor takes it down to
    // 0.
    const float dying = std::max(0.0f, time - attack) / (length - attack);
    return rising * std::exp(-DECAY_RATE * dying) * (1.0f - dying);
}

} // namespace

float LayerRenderer::Random(float least, float most) {
    // Both ends can come up. The standard fixes the sequence of `mt19937` but not the results of
    // its distributions, so this arithmetic keeps a seed's sound the same across libraries.
    return least + (most - least) * static_cast<float>(static_cast<double>(_random()) / std::mt19937::max());
}

Samples LayerRenderer::Hit(const EffectLayer& layer, const Glide& note, float semitones) {
    Samples hit = Tone(layer, note, semitones, layer.HitLength(), false);
    // The envelope comes after drive and filters, so the distortion does not change as the hit
    // dies away.
    for (size_t i = 0; i < hit.values.size(); ++i) {
        hit.values[i] *= Envelope(layer, static_cast<float>(i) / SAMPLE_RATE);
    }
    ScaleToFullPeak(hit);
    return hit;
}

Samples LayerRenderer::Drone(const EffectLayer& layer, const Glide& note, float seconds) {
    Samples drone;
    if (layer.source == Source::Instrument) {
        // A recording cannot be made periodic, so it fades into itself.
        EffectLayer overlapping = layer;
        // For a loop of 4s this plays 5s, rising over the first second and falling over the last.
        // Wrapped at 4s, the two overlap and their gains add up to 1.
        overlapping.attack = 0.25f * seconds;
        overlapping.release = overlapping.attack;
        overlapping.length = seconds + overlapping.attack;
        drone = Hit(overlapping, note, 0.0f);
        drone.WrapAt(FramesIn(seconds));
    } else {
        drone = Tone(layer, note, 0.0f, seconds, true);
    }
    ScaleToFullPeak(drone);
    return drone;
}

Samples LayerRenderer::Tone(const EffectLayer& layer, const Glide& note, float semitones, float seconds, bool isLoop) {
    const size_t frames = FramesIn(seconds);
    const bool isNoise =
        layer.source == Source::Noise || layer.source == Source::Pink || layer.source == Source::Rumble;
    Samples tone;
    if (isNoise) {
        tone = Noise(layer.source, frames, isLoop);
    } else {
        const std::vector<double> cycles = CountCycles(layer, note, semitones, frames, isLoop);
        tone =
            layer.source == Source::Instrument ? PlayInstrument(layer, note, cycles) : Oscillate(layer, cycles, isLoop);
    }
    // Driving before filtering lets the filters shape the overtones that the distortion adds.
    if (layer.drive > 0.0f) {
        ApplyDrive(layer.drive, tone);
    }
    // A copy, because its cutoffs are shifted for this hit alone. Filters run in the order
    // written, each on the output of the one before.
    for (Filter filter : layer.filters) {
        for (float& hertz : filter.cutoff.hertz) {
            hertz *= std::exp2(semitones / Notation::OCTAVE); // The only pitch that noise has.
        }
        ApplyFilter(filter, layer.resonance, tone, isLoop);
    }
    Wobble(layer, tone, isLoop);
    return tone;
}

Samples LayerRenderer::Noise(Source colour, size_t frames, bool isLoop) {
    Samples white{1, std::vector<float>(frames)};
    std::ranges::generate(white.values, [this] { return Random(-1.0f, 1.0f); });
    if (colour == Source::Noise) {
        return white;
    }
    // Shelves of low-passed noise add up to a slope: gentle for pink, only the lowest for a rumble.
    constexpr float SHELF_HERTZ[] = {140.0f, 700.0f, 3500.0f, 15000.0f};
    constexpr float SOFT = 0.5f;
    Samples coloured{1, std::vector<float>(frames)};
    // Pink takes all four shelves, a rumble the first alone.
    for (float hertz : std::span(SHELF_HERTZ).first(colour == Source::Pink ? std::size(SHELF_HERTZ) : 1)) {
        Samples shelf = white;
        ApplyFilter({Filter::Type::LowPass, {{hertz}}}, SOFT, shelf, isLoop);
        for (size_t i = 0; i < frames; ++i) {
            // Higher shelves weigh less, which makes the slope. The low level that results is made
            // up for when the finished sound is scaled to full peak.
            coloured.values[i] += shelf.values[i] / std::sqrt(hertz);
        }
    }
    constexpr float LOWEST_HEARD_HERTZ = 30.0f;
    // Deeper swings would take up the peak without being heard.
    ApplyFilter({Filter::Type::HighPass, {{LOWEST_HEARD_HERTZ}}}, SOFT, coloured, isLoop);
    return coloured;
}

/// Records the key nearest to the note's first pitch, and plays the recording faster or slower to follow the pitch.
Samples LayerRenderer::PlayInstrument(const EffectLayer& layer, const Glide& note, const std::vector<double>& cycles) {
    // Created by the first instrument layer and reused by later ones; other effects do without it.
    if (!_orchestra) {
        _orchestra.emplace();
    }
    const bool isDrum = layer.instrument.isDrumKit;
    const float nearestKey = std::clamp(std::round(Notation::HertzToKey(note.hertz.front())), 12.0f, 120.0f);
    constexpr float DRUM_HERTZ = 440.0f; // The pitch at which a drum sounds as it was recorded.
    const double recordedHertz = isDrum ? DRUM_HERTZ : Notation::KeyToHertz(nearestKey);
    const int key = isDrum ? layer.drumKey : static_cast<int>(nearestKey);
    constexpr double SPARE_SECONDS = 0.01;
    // Cycles divided by the recorded pitch give the seconds of recording used up: one second at
    // 450 hertz, played from the key at 440, needs 1.023. The spare time covers the frame after
    // the last, which the interpolation below reads.
    const Samples recording = _orchestra->PlayOne(layer.instrument, key, cycles.back() / recordedHertz + SPARE_SECONDS);

    Samples out{1, std::vector<float>(cycles.size() - 1)};
    for (size_t i = 0; i < out.values.size(); ++i) {
        const double place = cycles[i] / recordedHertz * SAMPLE_RATE;
        const auto frame = static_cast<size_t>(place);
        out.values[i] = std::lerp(recording.values[frame], recording.values[frame + 1],
                                  static_cast<float>(place - std::floor(place)));
    }
    return out;
}

void LayerRenderer::Wobble(const EffectLayer& layer, Samples& samples, bool isLoop) {
    const size_t frames = samples.Frames();
    const auto dip = [&](float hertz, float depth, float phase) {
        const double cycles = CyclesIn(frames, hertz, isLoop);
        for (size_t i = 0; i < frames; ++i) {
            // The factor runs from 1 down to 1 - depth, so a wobble only ever lowers the level.
            samples.values[i] *= 1.0f - depth * (0.5f + 0.5f * Sine(cycles * Fraction(i, frames) + phase));
        }
    };
    if (layer.tremolo.depth > 0.0f) {
        constexpr float FROM_THE_CREST = -0.25f;
        dip(layer.tremolo.rate, layer.tremolo.depth, FROM_THE_CREST);
    }
    if (layer.gust.depth > 0.0f) {
        // Three dips at unrelated rates, each starting at a random point, seldom coincide, so the
        // result sounds irregular. In a loop each still makes whole cycles. At full depth, all
        // three together leave 0.4 cubed, or 0.064.
        for (float unevenRatio : {0.43f, 1.0f, 1.71f}) {
            dip(layer.gust.rate * unevenRatio, 0.6f * layer.gust.depth, Random(0.0f, 1.0f));
        }
    }
}
