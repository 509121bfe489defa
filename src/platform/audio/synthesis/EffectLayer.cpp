/*
 * Parses one layer of a recipe and answers questions about its timing. The first word names the
 * source; the words after it may come in any order, each tried as a note or length, then as
 * shaping, then as a pattern. A repeated setting replaces the earlier one, whereas notes and
 * filters add up. The ranges enforced here are relied on when the layer is rendered, where several
 * of these values are divisors.
 */
#include "platform/audio/synthesis/EffectLayer.h"

#include "platform/audio/synthesis/Notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

using Source = EffectLayer::Source;
using FilterType = EffectLayer::Filter::Type;

constexpr float MAX_SECONDS = 30.0f;
constexpr float MAX_HITS = 1000.0f;
constexpr float MAX_HERTZ = 20000.0f;
constexpr float DEFAULT_HERTZ = 440.0f;

constexpr std::pair<std::string_view, Source> SOURCES[] = {
    {"sine", Source::Sine},   {"triangle", Source::Triangle}, {"square", Source::Square}, {"saw", Source::Saw},
    {"noise", Source::Noise}, {"pink", Source::Pink},         {"rumble", Source::Rumble},
};

// One bad point rejects the whole word, which lets the caller try another meaning for it. Each
// point is tried as a key name first, then as plain hertz. The lower limit of 1 keeps the ratios
// in `Glide::At` finite and positive.
std::optional<Glide> ParseGlide(std::string_view word) {
    Glide glide;
    for (std::string_view point : Notation::Split(word, '>')) {
        const std::optional<int> key = Notation::ParseKey(point);
        const std::optional<float> hertz =
            key ? Notation::KeyToHertz(static_cast<float>(*key)) : Notation::ParseNumber(point);
        if (!hertz || *hertz < 1.0f || *hertz > MAX_HERTZ) {
            return std::nullopt;
        }
        glide.hertz.push_back(*hertz);
    }
    return glide.hertz.empty() ? std::nullopt : std::optional(glide);
}

// Reads the words once, from left to right, and builds up a single layer. Its words are views, so
// the text must outlive the parser.
class LayerParser {
public:
    explicit LayerParser(std::string_view text) : _words(Notation::Split(text, ' ')) {}

    EffectLayer Parse() {
        ReadSource(Next());
        while (_next < _words.size()) {
            _word = Next();
            if (!ReadNoteOrLength() && !ReadShape() && !ReadPattern()) {
                throw NotationError(fmt::format("unknown word '{}' in a recipe", _word));
            }
        }
        // Rendering takes a note even for noise and drums, so there must be one. At this pitch a
        // drum sounds just as it was recorded.
        if (_layer.notes.empty()) {
            _layer.notes.push_back({{DEFAULT_HERTZ}});
        }
        return _layer;
    }

private:
    // Past the last word this gives an empty one, which the caller then judges like any other
    // argument.
    std::string_view Next() { return _next < _words.size() ? _words[_next++] : ""; }

    // The trailing "s" is optional here, so "at 0.5" and "at 0.5s" are the same. `_word` still
    // holds the setting's name, which the error message quotes.
    float Number(float least, float most) {
        std::string_view word = Next();
        word.remove_suffix(word.ends_with('s') ? 1 : 0);
        const std::optional<float> number = Notation::ParseNumber(word);
        if (!number || *number < least || *number > most) {
            throw NotationError(fmt::format("'{}' needs a number from {} to {}, not '{}'", _word, least, most, word));
        }
        return *number;
    }

    float Seconds() { return Number(0.0f, MAX_SECONDS); }

    void ReadSource(std::string_view name) {
        const auto* plain = std::ranges::find(SOURCES, name, &std::pair<std::string_view, Source>::first);
        // Any name that is not a plain wave or noise counts as an instrument for now; the lookups
        // below must then recognise it.
        _layer.source = plain != std::end(SOURCES) ? plain->second : Source::Instrument;
        if (const std::optional<int> program = Notation::FindInstrument(name)) {
            _layer.instrument.program = *program;
        } else if (const std::optional<int> drum = Notation::FindDrum(name)) {
            _layer.instrument.isDrumKit = true;
            _layer.drumKey = *drum;
        } else if (_layer.source == Source::Instrument) {
            throw NotationError(fmt::format("unknown source '{}' in a recipe", name));
        }
    }

    bool ReadNoteOrLength() {
        if (const std::optional<Glide> note = ParseGlide(_word)) {
            _layer.notes.push_back(*note);
            return true;
        }
        // The "s" is what sets a length apart, as a bare number is a note in hertz: "300" is a
        // pitch, "0.3s" a length.
        const std::optional<float> seconds = Notation::ParseNumber(_word.substr(0, _word.size() - 1));
        if (_word.ends_with('s') && seconds && *seconds >= 0.001f && *seconds <= MAX_SECONDS) {
            _layer.length = seconds;
            return true;
        }
        return false;
    }

    void ReadFilter(FilterType type) {
        const std::optional<Glide> cutoff = ParseGlide(Next());
        if (!cutoff) {
            throw NotationError(fmt::format("'{}' needs a frequency such as 800 or 200>3000", _word));
        }
        _layer.filters.push_back({type, *cutoff});
    }

    // clang-format off
    bool ReadShape() {
        // Attack, release and `q` may not be 0, because the envelope and the filter divide by
        // them. Pairs such as `vibrato` rely on braces, which evaluate from left to right: the
        // rate is read before the depth.
        if (_word == "gain") _layer.gain = Number(0.0f, 10.0f);
        else if (_word == "attack") _layer.attack = Number(0.0005f, MAX_SECONDS);
        else if (_word == "release") _layer.release = Number(0.002f, MAX_SECONDS);
        else if (_word == "lp") ReadFilter(FilterType::LowPass);
        else if (_word == "hp") ReadFilter(FilterType::HighPass);
        else if (_word == "bp") ReadFilter(FilterType::BandPass);
        else if (_word == "q") _layer.resonance = Number(0.3f, 60.0f);
        else if (_word == "drive") _layer.drive = Number(0.0f, 50.0f);
        else if (_word == "vibrato") _layer.vibrato = {Number(0.0f, 500.0f), Number(0.0f, 24.0f)};
        else if (_word == "tremolo") _layer.tremolo = {Number(0.0f, 500.0f), Number(0.0f, 1.0f)};
        else if (_word == "gust") _layer.gust = {Number(0.0f, 500.0f), Number(0.0f, 1.0f)};
        else if (_word == "fm") _layer.fm = {Number(0.0f, 30.0f), Number(0.0f, 30.0f)};
        else return false;
        return true;
    }

    bool ReadPattern() {
        // Counts start at 1, so a layer has at least one hit. A `scatter` of 0 cannot be written,
        // as it means that hits come in a row.
        if (_word == "at") _layer.start = Seconds();
        else if (_word == "every") _layer.every = Seconds();
        else if (_word == "repeat") _layer.repeat = Number(1.0f, MAX_HITS);
        else if (_word == "scatter") _layer.scatter = Number(1.0f, MAX_HITS);
        else if (_word == "over") _layer.over = Seconds();
        else if (_word == "jitter") _layer.jitter = Number(0.0f, 24.0f);
        else if (_word == "rise") _layer.rise = Number(-12.0f, 12.0f);
        else if (_word == "fade") _layer.fade = Number(0.0f, 2.0f);
        else if (_word == "echo") _layer.echo = {Number(0.005f, 2.0f), Number(0.0f, 0.9f)};
        else return false;
        return true;
    }
    // clang-format on

    std::vector<std::string_view> _words;
    size_t _next = 0;
    // The setting being read. `Next` leaves it alone while arguments are taken.
    std::string_view _word;
    EffectLayer _layer;
};

} // namespace

float Glide::At(float progress) const {
    // Maps progress onto the gaps between points: with three points, 0.25 is halfway through the
    // first gap. There must be at least one point.
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(hertz.size() - 1);
    const auto from = static_cast<size_t>(place);
    // Reached at the very end, and throughout when there is a single point.
    if (from + 1 >= hertz.size()) {
        return hertz.back();
    }
    // Interpolates by ratio, so equal times cover equal musical intervals: halfway from 200 to 900
    // is about 424, not 550.
    return hertz[from] * std::pow(hertz[from + 1] / hertz[from], place - static_cast<float>(from));
}

EffectLayer EffectLayer::Parse(std::string_view text) {
    return LayerParser(text).Parse();
}

float EffectLayer::HitLength() const {
    return length.value_or(source == Source::Instrument ? 0.6f : 0.2f);
}

int EffectLayer::HitCount() const {
    // Scattering ignores `repeat` and the number of notes. Otherwise the whole row of notes is
    // repeated: three notes with `repeat 2` make six hits. Fractions are dropped.
    return scatter > 0.0f ? static_cast<int>(scatter) : static_cast<int>(repeat) * static_cast<int>(notes.size());
}

int EffectLayer::EchoCount() const {
    constexpr float FAINTEST_ECHO = 0.02f;
    // Solves depth^n = 0.02 for n and rounds down. A depth of 0.5 gives 5 echoes, the last at
    // 0.031; a sixth would be at 0.016. The parser's limit of 0.9 keeps the divisor away from 0
    // and the count at 37 or less.
    return echo.depth > 0.0f ? static_cast<int>(std::log(FAINTEST_ECHO) / std::log(echo.depth)) : 0;
}
