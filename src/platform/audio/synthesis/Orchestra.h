#pragma once

#include "platform/audio/synthesis/Samples.h"

#include <memory>
#include <span>

/// One player of the orchestra.
struct MidiInstrument {
    int program = 0; ///< General MIDI.
    bool isDrumKit = false;
    float level = 1.0f; ///< 0..1
    float pan = 0.0f;   ///< -1..1
};

struct Note {
    size_t instrument = 0; ///< An index into the instruments played with it.
    int key = 60;
    float velocity = 0.75f; ///< 0..1
    double start = 0.0;     ///< Seconds.
    double length = 0.0;
};

/// Plays notes through the General MIDI sound font. Without the font it plays silence.
class Orchestra {
public:
    static constexpr size_t MAX_INSTRUMENTS = 16;

    Orchestra();
    ~Orchestra();

    /// Stereo. `reverb` is 0..1.
    Samples Play(std::span<const MidiInstrument> instruments, std::span<const Note> notes, double seconds,
                 float reverb);
    /// One dry note, held for the whole time, in mono.
    Samples PlayOne(MidiInstrument instrument, int key, double seconds);

    /// Whether the sound font is where the packages put it.
    static bool IsSoundFontInstalled();

private:
    struct Synth;
    std::unique_ptr<Synth> _synth;
};
