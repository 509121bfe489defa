#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

inline constexpr int SAMPLE_RATE = 44100; ///< Frames a second, everywhere.

/// The number of frames in a span of time.
size_t FramesIn(double seconds);

/// Rendered sound, in -1..1, with the channels interleaved.
struct Samples {
    int channels = 1;
    std::vector<float> values;

    size_t Frames() const { return values.size() / static_cast<size_t>(channels); }
    float Peak() const;
    /// The root mean square of the loudest stretch of that length.
    float Loudness(float windowSeconds) const;

    void Scale(float gain);
    /// Scales to that loudness, or as near as stays under `maxPeak`. Silence stays silent.
    void Normalise(float loudness, float windowSeconds, float maxPeak);
    /// Cuts to `frames`, mixing what rang on past the end into the beginning, so that it loops without a seam.
    void WrapAt(size_t frames);
    void FadeOutLast(size_t frames);

    /// As 16-bit PCM. False if the file could not be written.
    [[nodiscard]] bool WriteWav(const std::filesystem::path& file) const;
    std::vector<short> ToPcm16() const;
};
