#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/synthesis/Orchestra.h"
#include "platform/audio/synthesis/ScoreLine.h"

/// A piece of music, put together section by section and played through the sound font.
class ScoreClip final : public AudioClip {
public:
    struct Style {
        float tempo = 100.0f; ///< Beats a minute.
        int beats = 4;        ///< In a bar.
        float swing = 0.0f;   ///< 0 is straight; at 1 each beat's second half is a triplet.
        int transpose = 0;    ///< Semitones.
        float reverb = 0.35f; ///< 0..1
        bool loop = true;
    };

    struct Part {
        MidiInstrument
            instrument;       ///< Its level is relative: at equal levels, a note of any instrument is equally loud.
        int octave = 4;       ///< Of the notes that it takes from the chords.
        float legato = 0.95f; ///< How much of its slot a note lasts.
        float strum = 0.0f;   ///< Seconds between the notes of a chord.
    };

    ScoreClip(Style style, std::vector<Part> parts) : _style(style), _parts(std::move(parts)) {}

    /// Starts a section after the last one. It is as long as its chords. Throws NotationError.
    void BeginSection(ScoreLine chords);
    /// Gives a part its line in the current section; a shorter line repeats. Throws NotationError.
    void AddLine(size_t part, const ScoreLine& line);

    const std::vector<Note>& Notes() const { return _notes; }
    int Bars() const { return _sectionStart + _chords.bars; }

    float Duration() const override;
    Samples Render() const override;

private:
    void AddStep(size_t part, std::string_view word, double startBar, double endBar);
    std::vector<int> KeysOf(const Part& part, std::string_view word, double bar) const;
    double SecondsAt(double bar) const;
    std::vector<MidiInstrument> BalanceInstruments(Orchestra& orchestra) const;

    Style _style;
    std::vector<Part> _parts;
    std::vector<Note> _notes;
    ScoreLine _chords;     ///< Of the current section.
    int _sectionStart = 0; ///< Bars.
};
