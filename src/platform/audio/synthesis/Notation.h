#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

/// A mistake in a recipe or a score. Whoever read the text adds the file and line.
struct NotationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words that recipes and scores share. A key is a MIDI note number: 60 is C4, middle C.
namespace Notation {

inline constexpr int OCTAVE = 12; ///< Semitones.

/// The pieces between separators, trimmed, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::optional<float> ParseNumber(std::string_view word);
/// Takes a letter with an optional # or b off the front of `word`; gives its semitones above C.
std::optional<int> TakeNoteLetter(std::string_view& word);
/// "C4", "F#5", "Bb2".
std::optional<int> ParseKey(std::string_view word);
/// The General MIDI program of an instrument such as "marimba".
std::optional<int> FindInstrument(std::string_view name);
/// The General MIDI percussion key of a drum such as "snare".
std::optional<int> FindDrum(std::string_view name);

float KeyToHertz(float key);
float HertzToKey(float hertz);

} // namespace Notation
