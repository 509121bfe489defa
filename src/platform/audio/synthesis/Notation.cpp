/*
 * Reads the small words of a recipe or score (lists, numbers, note, instrument and drum names) and
 * converts between keys and frequencies. The parsers answer a word they can't read with an empty
 * optional, not an exception, so a caller can try one reading after another and word the error
 * itself. ParseKey builds on TakeNoteLetter, which consumes what it recognises, and the two name
 * lookups share one search over constant tables. Nothing is kept between calls.
 */
#include "platform/audio/synthesis/Notation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

namespace {

constexpr float CONCERT_A_HERTZ = 440.0f;
constexpr float CONCERT_A_KEY = 69.0f;

struct Named {
    std::string_view name;
    int number;
};

// clang-format off
constexpr Named INSTRUMENTS[] = {
    {"piano", 0}, {"honky_tonk", 3}, {"electric_piano", 4}, {"harpsichord", 6}, {"clavinet", 7},
    {"celesta", 8}, {"glockenspiel", 9}, {"music_box", 10}, {"vibraphone", 11}, {"marimba", 12}, {"xylophone", 13},
    {"bells", 14}, {"dulcimer", 15},
    {"organ", 16}, {"rock_organ", 18}, {"church_organ", 19}, {"reed_organ", 20}, {"accordion", 21}, {"harmonica", 22},
    {"nylon_guitar", 24}, {"steel_guitar", 25}, {"jazz_guitar", 26}, {"clean_guitar", 27}, {"muted_guitar", 28},
    {"overdrive_guitar", 29}, {"distortion_guitar", 30},
    {"upright_bass", 32}, {"finger_bass", 33}, {"pick_bass", 34}, {"fretless_bass", 35}, {"slap_bass", 36},
    {"synth_bass", 38},
    {"violin", 40}, {"cello", 42}, {"contrabass", 43}, {"tremolo_strings", 44}, {"pizzicato", 45}, {"harp", 46},
    {"timpani", 47}, {"strings", 48}, {"slow_strings", 49}, {"choir", 52}, {"oohs", 53}, {"orchestra_hit", 55},
    {"trumpet", 56}, {"trombone", 57}, {"tuba", 58}, {"muted_trumpet", 59}, {"horn", 60}, {"brass", 61},
    {"synth_brass", 62},
    {"alto_sax", 65}, {"tenor_sax", 66}, {"baritone_sax", 67}, {"oboe", 68}, {"bassoon", 70}, {"clarinet", 71},
    {"piccolo", 72}, {"flute", 73}, {"recorder", 74}, {"pan_flute", 75}, {"bottle", 76},
    {"ocarina", 79},
    {"square_lead", 80}, {"saw_lead", 81}, {"calliope", 82}, {"fantasia_pad", 88}, {"warm_pad", 89},
    {"poly_pad", 90}, {"glass_pad", 92}, {"halo_pad", 94}, {"crystal", 98},
    {"sitar", 104}, {"banjo", 105}, {"koto", 107}, {"kalimba", 108}, {"fiddle", 110},
    {"tinkle_bell", 112}, {"agogo", 113}, {"steel_drums", 114}, {"woodblock", 115}, {"taiko", 116},
    {"melodic_tom", 117}, {"reverse_cymbal", 119},
    {"breath", 121}, {"seashore", 122}, {"bird", 123}, {"telephone", 124}, {"helicopter", 125}, {"applause", 126},
    {"gunshot", 127},
};

// In a drum kit the key picks the drum and not a pitch, so these numbers must not be transposed.
constexpr Named DRUMS[] = {
    {"kick", 36}, {"rim", 37}, {"snare", 38}, {"clap", 39}, {"low_tom", 41}, {"hat", 42}, {"pedal_hat", 44},
    {"tom", 45}, {"open_hat", 46}, {"high_tom", 48}, {"crash", 49}, {"ride", 51}, {"tambourine", 54}, {"splash", 55},
    {"cowbell", 56}, {"vibraslap", 58}, {"bongo", 60}, {"low_bongo", 61}, {"conga", 63}, {"low_conga", 64},
    {"cabasa", 69}, {"shaker", 70}, {"guiro", 73}, {"claves", 75}, {"block", 76}, {"low_block", 77}, {"cuica", 78},
    {"ting", 81}, {"sleigh", 83},
};
// clang-format on

std::optional<int> Find(std::span<const Named> table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &Named::name);
    return found == table.end() ? std::nullopt : std::optional(found->number);
}

// The result is a view into `text`. Blanks alone give an empty view, which Split drops.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

} // namespace

// The pieces point into `text`, whose characters must outlive them.
std::vector<std::string_view> Notation::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // A space as separator also breaks at line ends. With no separator left, find gives npos
        // and min turns that into the rest of the text.
        const size_t end = std::min(separator == ' ' ? text.find_first_of(" \n") : text.find(separator), text.size());
        if (const std::string_view piece = Trim(text.substr(0, end)); !piece.empty()) {
            pieces.push_back(piece);
        }
        // Skips the separator too; after the last piece there is none, and min keeps the removal
        // within the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::optional<float> Notation::ParseNumber(std::string_view word) {
    float number = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The number has to fill the word: "1.5x" stops early and is refused. from_chars also reads
    // "inf" and "nan", hence the isfinite test.
    const bool isWhole = error == std::errc() && end == word.data() + word.size();
    return isWhole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<int> Notation::TakeNoteLetter(std::string_view& word) {
    constexpr int SEMITONES_FROM_A_TO_G[] = {9, 11, 0, 2, 4, 5, 7};
    if (word.empty() || word[0] < 'A' || word[0] > 'G') {
        return std::nullopt;
    }
    const int natural = SEMITONES_FROM_A_TO_G[word[0] - 'A'];
    word.remove_prefix(1);
    // The letter is already gone, so the b of "Bb2" can only be a flat: 11 - 1 = 10, and "2" stays
    // in `word`.
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    word.remove_prefix(accidental != 0 ? 1 : 0);
    // Not wrapped into the octave: "Cb" gives -1 and "B#" gives 12, so ParseKey lands in the
    // neighbouring octave.
    return natural + accidental;
}

std::optional<int> Notation::ParseKey(std::string_view word) {
    const std::optional<int> semitones = TakeNoteLetter(word);
    if (!semitones || word.size() != 1 || word[0] < '0' || word[0] > '8') {
        return std::nullopt;
    }
    // Octave 0 begins at key 12, hence the + 1: "C4" gives 5 * 12 + 0 = 60, "Bb2" gives 3 * 12 +
    // 10 = 46.
    return (word[0] - '0' + 1) * OCTAVE + *semitones;
}

std::optional<int> Notation::FindInstrument(std::string_view name) {
    return Find(INSTRUMENTS, name);
}

std::optional<int> Notation::FindDrum(std::string_view name) {
    return Find(DRUMS, name);
}

float Notation::KeyToHertz(float key) {
    // Twelve keys double the frequency: key 81 gives 880. Keys may be fractional.
    return CONCERT_A_HERTZ * std::exp2((key - CONCERT_A_KEY) / OCTAVE);
}

float Notation::HertzToKey(float hertz) {
    // Needs a frequency above zero, for the logarithm. 220 gives 69 - 12 = 57.
    return CONCERT_A_KEY + OCTAVE * std::log2(hertz / CONCERT_A_HERTZ);
}
