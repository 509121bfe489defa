/*
 * Turns the indented lines of an animation script into an `AnimationSet`. `SetReader` walks the
 * block and adds the clips and transitions of included blocks to the same set, while a
 * `TrackReader` handles each track line. A clip's own line is read before the lines below it,
 * because times, waves and slopes depend on its length and wrap mode. Clip names used by
 * transitions are collected on the way and checked at the end.
 */
#include "platform/animation/AnimationReader.h"

#include "platform/math/Curve.h"

#include <fmt/core.h>

namespace {

using Property = AnimationTrack::Property;
using Condition = AnimationTransition::Condition;
using Key = AnimationTrack::Key;

constexpr int KEYS_PER_WAVE = 8;
// This bounds the keys of a track too: 100 waves of 8 stretches make 801 keys.
constexpr float MOST_WAVES = 100;
constexpr int DEEPEST_INCLUDE = 8;

/// Takes the next word if it is one of the choices.
template <class T>
std::optional<T> AcceptChoice(WordReader& words, std::initializer_list<std::pair<std::string_view, T>> choices) {
    // `Accept` takes the word when it matches; if none does, the word is left for the caller to
    // try as something else.
    for (const auto& [word, value] : choices)
        if (words.Accept(word))
            return value;
    return std::nullopt;
}

/// Reads one track's line.
class TrackReader {
public:
    TrackReader(const ScriptLine& line, const AnimationClip& clip) : _words(line), _clip(clip) {}

    AnimationTrack Read() {
        _track.path = _words.Word("an object's name");
        // The property must come before the values, as its axes decide how many numbers each key
        // has.
        ReadProperty(_words.Word("a property"));
        if (_words.Accept("wave"))
            ReadWave();
        else
            ReadKeys();
        _words.ExpectEnd();
        return std::move(_track);
    }

private:
    void ReadProperty(std::string_view word) {
        const std::string_view name = word.substr(0, word.find('.'));
        // "move.xz" gives the axes x and z, so each key takes two numbers. The `min` covers a word
        // without a dot: for "show" the start would be 5, past the end of its 4 letters, and
        // `substr` would throw.
        for (const char letter : word.substr(std::min(name.size() + 1, word.size()))) {
            if (letter < 'x' || letter > 'z')
                _words.Fail(fmt::format("'{}' is not an axis", letter));
            _axes.push_back(letter == 'x' ? Vec3::RIGHT : letter == 'y' ? Vec3::UP : Vec3::FORWARD);
        }
        // Movement and turning need their axes spelt out, while "scale" may have them or not.
        // "show" is compared as a whole word, so "show.x" is refused.
        if ((name == "move" || name == "turn") && !_axes.empty())
            _track.property = name == "move" ? Property::Move : Property::Turn;
        else if (name == "scale" || word == "show")
            _track.property = name == "scale" ? Property::Scale : Property::Show;
        else
            _words.Fail(fmt::format("expected move.AXES, turn.AXES, scale or show, not '{}'", word));
        // With no axes named, one number goes to x, y and z alike: "scale 2" grows evenly.
        if (_axes.empty())
            _axes.push_back(Vec3::ONE);
    }

    /// A number for each axis, less `neutral`.
    Vector3 ReadValue(float neutral) {
        Vector3 value{};
        // Numbers follow the order in which the axes were written: "move.zx 3 1" gives x 1 and z
        // 3. With a neutral of 1, a scale of 1.5 is stored as 0.5.
        for (const Vector3& axis : _axes)
            value += axis * (_words.Number() - neutral);
        return value;
    }

    void ReadWave() {
        // The amount is a swing about the rest pose, so nothing is taken off even for a scale: 0.1
        // swings the factor between 0.9 and 1.1.
        const Vector3 amount = ReadValue(0);
        const float cycles = _words.IsNumberNext() ? _words.Number() : 1;
        // The phase counts in cycles, so 0.25 starts at the crest. It can be given only after the
        // number of cycles.
        const float phase = _words.IsNumberNext() ? _words.Number() : 0;
        if (cycles <= 0 || cycles > MOST_WAVES)
            _words.Fail(fmt::format("a wave has more than 0 and at most {} cycles", MOST_WAVES));

        // Rounding up gives at least one stretch and keeps the spacing even, with the last key at
        // the clip's end. 1.5 cycles make 12 stretches and 13 keys.
        const int stretches = CeilToInt(cycles * KEYS_PER_WAVE);
        const float radiansPerSecond = 2 * PI * cycles / _clip.length;
        for (int i = 0; i <= stretches; ++i) {
            const float time = _clip.length * static_cast<float>(i) / static_cast<float>(stretches);
            const float angle = time * radiansPerSecond + 2 * PI * phase;
            // The slope is the sine's own derivative, so `FindSlopes` is not needed here. One
            // cycle over 2 seconds turns at PI radians a second, and its first key has a slope of
            // PI times the amount.
            _track.keys.push_back({time, amount * std::sin(angle), amount * std::cos(angle) * radiansPerSecond});
        }
    }

    void ReadKeys() {
        // The first word settles it for the whole track: either each key has a time or none has.
        const bool timed = _words.Peek().ends_with(':');
        do {
            const float time = timed ? ReadTime() : 0;
            // The loop runs at least once, so a track has at least one key, which
            // `AnimationTrack::Sample` relies on.
            _track.keys.push_back({time, ReadValue(_track.property == Property::Scale ? 1.0f : 0.0f), {}});
        } while (_words.IsNumberNext() || _words.Peek().ends_with(':'));
        if (!timed)
            SpreadKeys();

        using enum AnimationTrack::Blend;
        // Whether a thing shows has no halfway value, so it steps unless told otherwise.
        _track.blend = AcceptChoice<AnimationTrack::Blend>(_words, {{"linear", Linear}, {"step", Step}})
                           .value_or(_track.property == Property::Show ? Step : Smooth);
        // This has to wait for the times, since slopes are divided by the gaps between them.
        FindSlopes();
    }

    float ReadTime() {
        const std::string_view word = _words.Word("a time");
        const std::optional<float> time = WordReader::ParseNumber(word.substr(0, word.size() - 1));
        if (!time || !word.ends_with(':'))
            _words.Fail(fmt::format("expected a time such as '.5:', not '{}'", word));
        // Equal times are refused as well, because `FindSlopes` and `Sample` divide by the gap
        // between neighbouring keys.
        if (*time > _clip.length || (!_track.keys.empty() && *time <= _track.keys.back().time))
            _words.Fail(fmt::format("times must rise, and lie within the clip: '{}'", word));
        return *time;
    }

    void SpreadKeys() {
        std::vector<Key>& keys = _track.keys;
        // Three keys in a clip of 2 seconds fall at 0, 1 and 2. A single key stays at 0, and the
        // division by `size() - 1` is not reached.
        for (std::size_t i = 1; i < keys.size(); ++i)
            keys[i].time = _clip.length * static_cast<float>(i) / static_cast<float>(keys.size() - 1);
    }

    /// The ends are at rest, unless they meet in a loop.
    void FindSlopes() {
        std::vector<Key>& keys = _track.keys;
        // Takes the rates of change over the stretches that start at keys `before` and `after`,
        // and joins them axis by axis. With values 0, 4 and 6 at seconds 0, 1 and 2, the middle
        // key is worked out from rates 4 and 2.
        const auto slopeBetween = [&](std::size_t before, std::size_t after) {
            const auto stretch = [&](std::size_t i) {
                return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
            };
            const Vector3 a = stretch(before), b = stretch(after);
            return Vector3(MonotoneSlope(a.x, b.x), MonotoneSlope(a.y, b.y), MonotoneSlope(a.z, b.z));
        };
        for (std::size_t i = 1; i + 1 < keys.size(); ++i)
            keys[i].slope = slopeBetween(i - 1, i);
        // Both ends get one slope, from the last stretch and the first, so the motion crosses the
        // seam without a jolt. With two keys those would be the same stretch, hence the minimum of
        // three.
        if (_clip.wrapMode == WrapMode::Loop && keys.size() > 2 && keys.front().time == 0 &&
            Approximately(keys.back().time, _clip.length))
            keys.front().slope = keys.back().slope = slopeBetween(keys.size() - 2, 0);
    }

    WordReader _words;
    // Still being built when a track is read, but its length and wrap mode are already settled.
    const AnimationClip& _clip;
    AnimationTrack _track;
    std::vector<Vector3> _axes; ///< What each number of a key stands for.
};

/// Reads a set's block, and those that it includes.
class SetReader {
public:
    explicit SetReader(const ScriptLibrary& library) : _library(library) {}

    AnimationSet Read(std::string_view name) {
        const ScriptLine& block = _library.Find(name, ScriptLine());
        _set.name = name;
        ReadBlock(block, 0);
        // `AnimationSet` takes its first clip as the default, so there must be one.
        if (_set.clips.empty())
            block.Fail("an animation needs a clip");
        // Each name is kept with its line, so that the fault points to where the name was used and
        // not to the end of the block.
        for (const auto& [line, state] : _statesNamed)
            if (!_set.FindClip(state))
                line->Fail(fmt::format("there is no clip '{}'", state));
        return std::move(_set);
    }

private:
    void ReadBlock(const ScriptLine& block, int depth) {
        // Circles are caught by depth, not by name. The set itself is at depth 0, includes may
        // reach 8, and a circle fails on arriving at 9.
        if (depth > DEEPEST_INCLUDE)
            block.Fail("this animation includes itself");
        using enum Condition;
        for (const ScriptLine& line : block.children) {
            WordReader words(line);
            if (words.Accept("clip"))
                ReadClip(line, words);
            else if (!line.children.empty())
                line.children.front().Fail("only a 'clip' has lines indented below it");
            else if (words.Accept("include"))
                ReadBlock(_library.Find(words.Word("an animation's name"), line), depth + 1);
            else if (const auto when =
                         AcceptChoice<Condition>(words, {{"on", Trigger}, {"if", True}, {"unless", False}}))
                ReadTransition(line, words, *when);
            // A line that starts with none of the known words arrives here with its words untaken,
            // and is refused for that.
            words.ExpectEnd();
        }
    }

    void ReadClip(const ScriptLine& line, WordReader& words) {
        AnimationClip clip;
        clip.name = words.Word("the clip's name");
        if (words.IsNumberNext())
            clip.length = words.Number();
        if (clip.length <= 0)
            words.Fail("a clip must last longer than 0 seconds");
        // Options may come in any order. The first word that is not one ends the loop and is left
        // for the `ExpectEnd` in `ReadBlock`.
        while (ReadClipOption(line, words, clip)) {
        }

        for (const ScriptLine& child : line.children) {
            if (!child.children.empty())
                child.children.front().Fail("a clip's lines must be indented alike");
            // The word "event" is tested first, so a track cannot begin with an object of that
            // name.
            if (child.words.front() == "event")
                clip.events.push_back(ReadEvent(child, clip));
            else
                clip.tracks.push_back(TrackReader(child, clip).Read());
        }
        // A clip of the same name replaces the earlier one in its place. A set can thus include
        // another and redefine some of its clips, and the default stays first in the list.
        const auto earlier = std::ranges::find(_set.clips, clip.name, &AnimationClip::name);
        (earlier == _set.clips.end() ? _set.clips.emplace_back() : *earlier) = std::move(clip);
    }

    bool ReadClipOption(const ScriptLine& line, WordReader& words, AnimationClip& clip) {
        using enum WrapMode;
        if (const auto mode = AcceptChoice<WrapMode>(
                words, {{"once", Once}, {"loop", Loop}, {"pingpong", PingPong}, {"hold", ClampForever}}))
            clip.wrapMode = *mode;
        else if (words.Accept("speed"))
            clip.speedParameter = words.Word("a parameter");
        else if (words.Accept("then"))
            _set.transitions.push_back({Condition::ClipEnded, "", clip.name, ReadState(line, words)});
        else
            return false;
        return true;
    }

    static AnimationClip::Event ReadEvent(const ScriptLine& line, const AnimationClip& clip) {
        WordReader words(line);
        words.Accept("event");
        // Braces evaluate their contents from left to right, which the reading needs: first the
        // time, then the operation.
        AnimationClip::Event event{words.Number(), words.Word("an operation"), "", line.where};
        if (event.time < 0 || event.time > clip.length)
            words.Fail("the event lies outside the clip");
        if (!words.AtEnd())
            event.argument = words.Word("an argument");
        words.ExpectEnd();
        return event;
    }

    // Reads lines such as "on hit play flinch from idle fade .1". "from" and "fade" may be left
    // out but keep this order; without "from" the change applies in any state.
    void ReadTransition(const ScriptLine& line, WordReader& words, Condition condition) {
        AnimationTransition transition{condition, words.Word("a parameter"), "", ""};
        if (!words.Accept("play"))
            words.Fail("expected 'play STATE'");
        transition.to = ReadState(line, words);
        if (words.Accept("from"))
            transition.from = ReadState(line, words);
        if (words.Accept("fade"))
            transition.fadeSeconds = words.Number();
        _set.transitions.push_back(std::move(transition));
    }

    /// Its clip may come later, so the name is checked at the end.
    std::string ReadState(const ScriptLine& line, WordReader& words) {
        return _statesNamed.emplace_back(&line, words.Word("a clip's name")).second;
    }

    const ScriptLibrary& _library;
    AnimationSet _set;
    std::vector<std::pair<const ScriptLine*, std::string>> _statesNamed;
};

} // namespace

AnimationSet ReadAnimationSet(const ScriptLibrary& library, std::string_view name) {
    // A new reader for each call, as `Read` moves its set out and leaves the reader spent.
    return SetReader(library).Read(name);
}
