/*
 * Splits a chord symbol into root, quality and bass, then turns these into key numbers for single
 * degrees or whole voicings. The quality is what remains of the symbol once the root is taken off,
 * and must be found in the table exactly.
 */
#include "platform/audio/synthesis/Chord.h"

#include "platform/audio/synthesis/Notation.h"

#include <fmt/format.h>

#include <map>

namespace {

using Notation::OCTAVE;

const std::map<std::string_view, std::vector<int>> QUALITIES = {
    {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"dim", {0, 3, 6}},
    {"aug", {0, 4, 8}},       {"sus2", {0, 2, 7}},       {"sus4", {0, 5, 7}},
    {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},      {"7", {0, 4, 7, 10}},
    {"maj7", {0, 4, 7, 11}},  {"m7", {0, 3, 7, 10}},     {"m7b5", {0, 3, 6, 10}},
    {"dim7", {0, 3, 6, 9}},   {"7sus4", {0, 5, 7, 10}},  {"add9", {0, 4, 7, 14}},
    {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}},
};

// Adding an octave before the remainder keeps a note just below C in range: -1 becomes 11.
int KeyIn(int octave, int semitones) {
    return (octave + 1) * OCTAVE + (semitones + OCTAVE) % OCTAVE;
}

} // namespace

Chord::Chord(std::string_view symbol) {
    const size_t slash = symbol.find('/');
    std::string_view quality = symbol.substr(0, slash);
    std::string_view bassName = slash == std::string_view::npos ? symbol : symbol.substr(slash + 1);
    const std::optional<int> root = Notation::TakeNoteLetter(quality);
    const std::optional<int> bass = Notation::TakeNoteLetter(bassName);
    if (!root || !bass || !QUALITIES.contains(quality)) {
        throw NotationError(fmt::format("unknown chord '{}'", symbol));
    }
    _root = *root;
    _bass = *bass;
    _intervals = QUALITIES.at(quality);
}

int Chord::Degree(int degree, int octave) const {
    if (degree == 0) {
        return KeyIn(octave, _bass);
    }
    // A chord with no seventh gives its octave, which is never a wrong note.
    const int seventh = _intervals.size() > 3 ? _intervals[3] : OCTAVE;
    // Degrees the chord does not define come from the major scale. For "Am7" in octave 3, degree
    // 10 is nine steps up: 57 for the root, 12 for one full scale, 3 for the third, so 72.
    const int scale[] = {0, 2, _intervals[1], 5, _intervals[2], 9, seventh};
    const auto steps = static_cast<int>(std::size(scale));
    return KeyIn(octave, _root) + (degree - 1) / steps * OCTAVE + scale[(degree - 1) % steps];
}

std::vector<int> Chord::Voicing(int octave) const {
    std::vector<int> keys;
    for (int interval : _intervals) {
        // Folding leaves the keys in chord order, not ascending: "G7" in octave 3 gives 55, 59,
        // 50, 53.
        keys.push_back(KeyIn(octave, _root + interval));
    }
    return keys;
}
