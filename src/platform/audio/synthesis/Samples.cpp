/*
 * Measures, shapes and exports interleaved float samples. The shaping methods work in place on
 * `values`, and those that take a time or a frame count multiply it by the channels to reach whole
 * frames. Normalise combines Peak, Loudness and Scale, while WriteWav puts a header before the
 * output of ToPcm16.
 */
#include "platform/audio/synthesis/Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

template <typename Integer>
void WriteLittleEndian(std::ostream& out, Integer value) {
    // The type's size sets the width of the field, so the casts in WriteWav decide the layout of
    // the header.
    for (size_t byte = 0; byte < sizeof(Integer); ++byte) {
        out.put(static_cast<char>(value >> (8 * byte)));
    }
}

} // namespace

size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::llround(std::max(0.0, seconds) * SAMPLE_RATE));
}

float Samples::Peak() const {
    float peak = 0.0f;
    for (float value : values) {
        peak = std::max(peak, std::abs(value));
    }
    return peak;
}

// Slides a window along, adding the newest square and dropping the one that leaves, so the cost
// doesn't grow with the window. Sound shorter than the window is still divided by its full length,
// as if silence followed.
float Samples::Loudness(float windowSeconds) const {
    const size_t window = std::max<size_t>(1, FramesIn(windowSeconds)) * static_cast<size_t>(channels);
    // In double, since rounding errors would build up over a long run of additions and
    // subtractions.
    double energy = 0.0;
    double most = 0.0;
    for (size_t i = 0; i < values.size(); ++i) {
        energy += values[i] * values[i];
        if (i >= window) {
            energy -= values[i - window] * values[i - window];
        }
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Samples::Scale(float gain) {
    for (float& value : values) {
        value *= gain;
    }
}

void Samples::Normalise(float loudness, float windowSeconds, float maxPeak) {
    constexpr float SILENCE = 1e-6f;
    if (const float peak = Peak(); peak > SILENCE) {
        // The smaller gain wins. Aiming for 0.06 from a loudness of 0.03 asks for 2, but a peak of
        // 0.5 under a limit of 0.7 allows 1.4.
        Scale(std::min(loudness / Loudness(windowSeconds), maxPeak / peak));
    }
}

void Samples::WrapAt(size_t frames) {
    const size_t length = frames * static_cast<size_t>(channels);
    for (size_t i = length; i < values.size(); ++i) {
        // `length` is a whole number of frames, so the remainder keeps each value in its channel.
        // A tail longer than the loop goes round again.
        values[i % length] += values[i];
    }
    values.resize(length);
}

void Samples::FadeOutLast(size_t frames) {
    const size_t count = std::min(values.size(), frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < count; ++i) {
        // Counts back from the end: the last value gets 0, earlier ones rise towards full gain.
        values[values.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

std::vector<short> Samples::ToPcm16() const {
    std::vector<short> pcm(values.size());
    std::ranges::transform(values, pcm.begin(),
                           [](float value) { return static_cast<short>(std::clamp(value, -1.0f, 1.0f) * INT16_MAX); });
    return pcm;
}

bool Samples::WriteWav(const std::filesystem::path& file) const {
    // "WAVE" takes 4 bytes, the format chunk 8 + 16, and the data chunk's own header 8.
    constexpr uint32_t HEADER_BYTES_AFTER_SIZE = 36;
    constexpr uint32_t FORMAT_BYTES = 16;
    constexpr uint16_t FORMAT_PCM = 1;
    constexpr uint16_t BITS_PER_SAMPLE = 16;
    const auto dataBytes = static_cast<uint32_t>(values.size() * sizeof(short));
    const auto frameBytes = static_cast<uint16_t>(channels * BITS_PER_SAMPLE / 8);

    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    WriteLittleEndian(out, HEADER_BYTES_AFTER_SIZE + dataBytes);
    out << "WAVEfmt ";
    WriteLittleEndian(out, FORMAT_BYTES);
    WriteLittleEndian(out, FORMAT_PCM);
    WriteLittleEndian(out, static_cast<uint16_t>(channels));
    WriteLittleEndian(out, static_cast<uint32_t>(SAMPLE_RATE));
    WriteLittleEndian(out, static_cast<uint32_t>(SAMPLE_RATE * frameBytes));
    WriteLittleEndian(out, frameBytes);
    WriteLittleEndian(out, BITS_PER_SAMPLE);
    out << "data";
    WriteLittleEndian(out, dataBytes);
    for (short sample : ToPcm16()) {
        WriteLittleEndian(out, sample);
    }
    return out.flush().good();
}
