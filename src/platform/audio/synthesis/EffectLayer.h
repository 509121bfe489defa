#pragma once

#include "platform/audio/synthesis/Orchestra.h"

#include <optional>
#include <string_view>
#include <vector>

/// A frequency that slides through evenly spaced points: "200>900>300".
struct Glide {
    std::vector<float> hertz;

    float At(float progress) const; ///< `progress` is 0..1.
};

/// One strand of an effect: a source, shaped, and struck once or many times. docs/authoring/sound.md lists the words.
struct EffectLayer {
    enum class Source { Sine, Triangle, Square, Saw, Noise, Pink, Rumble, Instrument };

    struct Filter {
        enum class Type { LowPass, HighPass, BandPass };
        Type type = Type::LowPass;
        Glide cutoff;
    };

    struct Wobble {
        float rate = 0.0f;
        float depth = 0.0f;
    };

    Source source = Source::Sine;
    MidiInstrument instrument;
    int drumKey = 0;
    std::vector<Glide> notes; ///< Never empty.

    std::optional<float> length; ///< Seconds of one hit. In a loop, none means that it drones throughout.
    float start = 0.0f;
    float gain = 1.0f;
    float attack = 0.002f;
    std::optional<float> release; ///< Holds its level until the last so many seconds, instead of dying away.

    std::vector<Filter> filters;
    float resonance = 0.8f;
    float drive = 0.0f;
    Wobble vibrato; ///< Hertz, semitones.
    Wobble tremolo; ///< Hertz, 0..1.
    Wobble gust;    ///< An uneven tremolo.
    Wobble fm;      ///< Times the pitch, radians.

    std::optional<float> every; ///< Seconds between hits; by default one follows another.
    float repeat = 1.0f;
    float scatter = 0.0f;      ///< Hits at random times, instead of in a row.
    std::optional<float> over; ///< Seconds that they are scattered over.
    float jitter = 0.0f;       ///< Semitones, either way.
    float rise = 0.0f;         ///< Semitones from each hit to the next.
    float fade = 1.0f;         ///< Gain from each hit to the next.
    Wobble echo;               ///< Seconds, gain from each echo to the next.

    /// Throws NotationError.
    static EffectLayer Parse(std::string_view text);

    float HitLength() const;
    int HitCount() const;
    int EchoCount() const;
};
