/*
 * Turns lines of score into timed notes and renders them as one finished clip. BeginSection sets
 * the chords and the starting bar that the following AddLine calls depend on, so it has to come
 * first. AddLine repeats a line across the section, and AddStep turns each word into notes, with
 * KeysOf for the pitches and SecondsAt for the time. Positions are in bars until SecondsAt applies
 * tempo and swing. Render then balances the instruments, plays all the notes, and fades, wraps and
 * normalises the result.
 */
#include "platform/audio/synthesis/ScoreClip.h"

#include "platform/audio/synthesis/Chord.h"
#include "platform/audio/synthesis/Notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double RING_OUT_SECONDS = 2.0;
constexpr float LOUDNESS = 0.06f; ///< Below the effects, even once panning has taken its share of them.
constexpr float LOUDNESS_WINDOW_SECONDS = 2.0f;
constexpr float MAX_PEAK = 0.7f;
constexpr double HAIR = 1e-6; ///< Bars; keeps rounding from putting a note just before its beat.

/// Takes "!" (accent) or "~" (soft) off the end of a word. Unmarked notes lean on the beat, as a player's would.
float TakeVelocity(std::string_view& word, double beat) {
    constexpr float ACCENTED = 0.92f, ON_BEAT = 0.76f, OFF_BEAT = 0.69f, SOFT = 0.52f;
    if (word.ends_with('!') || word.ends_with('~')) {
        const bool isAccented = word.ends_with('!');
        // The mark has to go, or KeysOf would read it as part of the note's name.
        word.remove_suffix(1);
        return isAccented ? ACCENTED : SOFT;
    }
    return std::abs(beat - std::round(beat)) < HAIR ? ON_BEAT : OFF_BEAT;
}

} // namespace

void ScoreClip::BeginSection(ScoreLine chords) {
    for (const ScoreLine::Step& step : chords.steps) {
        // Builds every chord before anything is changed, so that if one throws, the clip is still
        // as it was.
        [[maybe_unused]] const Chord checked(step.word);
    }
    // Bars() is read while `_chords` still holds the previous section; the new chords may replace
    // it only afterwards.
    _sectionStart = Bars();
    _chords = std::move(chords);
}

void ScoreClip::AddLine(size_t part, const ScoreLine& line) {
    // A line must fill the section in whole repeats: 2 bars fit 8 and are added at bars 0, 2, 4
    // and 6, but 3 bars leave a remainder.
    if (_chords.bars % line.bars != 0) {
        throw NotationError(fmt::format("a line of {} bars does not fit a section of {}", line.bars, _chords.bars));
    }
    for (int bar = 0; bar < _chords.bars; bar += line.bars) {
        for (const ScoreLine::Step& step : line.steps) {
            AddStep(part, step.word, bar + step.start, bar + step.end);
        }
    }
}

void ScoreClip::AddStep(size_t part, std::string_view word, double startBar, double endBar) {
    const Part& player = _parts[part];
    const double start = SecondsAt(_sectionStart + startBar);
    // Both ends pass through SecondsAt, so a swung step gets its swung length before legato scales
    // it.
    const double length = (SecondsAt(_sectionStart + endBar) - start) * player.legato;
    const float stepVelocity = TakeVelocity(word, startBar * _style.beats);
    const std::vector<int> keys = KeysOf(player, word, startBar);
    // Loudness goes with the square of the velocity, so this makes a chord as loud as a single note.
    const float share = player.instrument.isDrumKit ? 1.0f : std::pow(static_cast<float>(keys.size()), -0.25f);
    // Strums from the lowest key up, as KeysOf sorts them. Each note starts later by `strum` but
    // is shortened by the same lag, so they end together.
    double lag = 0.0;
    for (int key : keys) {
        _notes.push_back({part, key + (player.instrument.isDrumKit ? 0 : _style.transpose), stepVelocity * share,
                          start + lag, length - lag});
        // The cap leaves even the last note of a short, wide chord half its length.
        lag = std::min(lag + player.strum, 0.5 * length);
    }
}

std::vector<int> ScoreClip::KeysOf(const Part& part, std::string_view word, double bar) const {
    constexpr float HIGHEST_DEGREE = 15.0f;
    // Looked up only for "x" and degrees, so note names and drums need no chord.
    const auto chord = [&] {
        const auto sounding =
            std::ranges::find_if(_chords.steps, [&](const auto& step) { return step.end > bar + HAIR; });
        if (sounding == _chords.steps.end()) {
            throw NotationError(fmt::format("'{}' needs a chord in bar {}", word, static_cast<int>(bar) + 1));
        }
        return Chord(sounding->word);
    };

    std::vector<int> keys;
    for (std::string_view name : Notation::Split(word, '+')) {
        const bool isDrum = part.instrument.isDrumKit;
        const std::optional<float> degree = Notation::ParseNumber(name);
        if (const std::optional<int> key = isDrum ? Notation::FindDrum(name) : Notation::ParseKey(name)) {
            keys.push_back(*key);
        } else if (!isDrum && name == "x") {
            std::ranges::copy(chord().Voicing(part.octave), std::back_inserter(keys));
        } else if (!isDrum && degree && std::abs(*degree) <= HIGHEST_DEGREE) {
            // A minus sign means an octave lower: "-5" is degree 5 in the octave below the part's.
            keys.push_back(chord().Degree(std::abs(static_cast<int>(*degree)), part.octave - (*degree < 0.0f ? 1 : 0)));
        } else {
            throw NotationError(fmt::format("unknown {} '{}'", isDrum ? "drum" : "note", name));
        }
    }
    std::ranges::sort(keys);
    return keys;
}

double ScoreClip::SecondsAt(double bar) const {
    const double beat = bar * _style.beats;
    const double within = beat - std::floor(beat);
    // Zero on the beat and largest halfway. With a swing of 1, beat 0.5 is late by 1/3 * 0.5 and
    // lands on 0.667, the last third of a triplet.
    const double lateness = _style.swing / 3.0 * std::min(within, 1.0 - within);
    return (beat + lateness) * 60.0 / _style.tempo;
}

float ScoreClip::Duration() const {
    // A loop has no tail of its own, as Render wraps it into the beginning.
    return static_cast<float>(SecondsAt(Bars()) + (_style.loop ? 0.0 : RING_OUT_SECONDS));
}

/// The font's instruments differ a lot in loudness, so each is measured on a note from the middle of its part.
std::vector<MidiInstrument> ScoreClip::BalanceInstruments(Orchestra& orchestra) const {
    constexpr double TRIAL_SECONDS = 0.8;
    constexpr float TRIAL_WINDOW_SECONDS = 0.25f;
    constexpr float QUIETEST = 1e-4f;
    std::vector<MidiInstrument> instruments;
    // Starts above zero, so the division at the end holds even when no part has notes.
    float highestLevel = QUIETEST;
    for (size_t part = 0; part < _parts.size(); ++part) {
        std::vector<int> keys;
        for (const Note& note : _notes) {
            if (note.instrument == part) {
                keys.push_back(note.key);
            }
        }
        std::ranges::sort(keys);
        MidiInstrument& instrument = instruments.emplace_back(_parts[part].instrument);
        if (keys.empty()) {
            instrument.level = 0.0f;
            continue;
        }
        // The middle key of a kit would be an arbitrary drum, so kits are compared by their kick.
        const int key = instrument.isDrumKit ? *Notation::FindDrum("kick") : keys[keys.size() / 2];
        // Only program and kit are passed on, so the trial runs at full level and centred.
        const Samples trial = orchestra.PlayOne({instrument.program, instrument.isDrumKit}, key, TRIAL_SECONDS);
        // Quiet instruments get more: loudnesses of 0.1 and 0.2 give levels of 10 and 5, which end
        // as 1 and 0.5. The floor limits the gain of a silent trial.
        instrument.level /= std::max(trial.Loudness(TRIAL_WINDOW_SECONDS), QUIETEST);
        highestLevel = std::max(highestLevel, instrument.level);
    }
    for (MidiInstrument& instrument : instruments) {
        instrument.level /= highestLevel;
    }
    return instruments;
}

Samples ScoreClip::Render() const {
    Orchestra orchestra;
    Samples music =
        orchestra.Play(BalanceInstruments(orchestra), _notes, SecondsAt(Bars()) + RING_OUT_SECONDS, _style.reverb);
    // Fades the last second before wrapping, so the tail reaches zero and doesn't break off inside
    // the loop.
    music.FadeOutLast(FramesIn(0.5 * RING_OUT_SECONDS));
    if (_style.loop) {
        music.WrapAt(FramesIn(SecondsAt(Bars())));
    }
    // Comes last, because the wrapped tail adds to the beginning and can raise its peak.
    music.Normalise(LOUDNESS, LOUDNESS_WINDOW_SECONDS, MAX_PEAK);
    return music;
}
