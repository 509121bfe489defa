/*
 * Turns one step of a conversation, as content writes it, into a `NuvDialogItem`. `ReadItem`
 * checks the outer shape and passes the heading to a `StepReader`, which looks it up in a table of
 * directions and treats a heading it does not find as a spoken line. Readers with several parts
 * call `Begin` to split their text, then take words from left to right through the shared
 * `_words`, and a leftover word is an error. Fields that a step does not mention keep the defaults
 * of the item.
 */
#include "dialogue/script/DialogScript.h"

#include "core/deliveries/NuvDelivery.h"
#include "dialogue/script/NuvCharacterContextSet.h"
#include "dialogue/script/NuvDialogActor.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "platform/content/Codec.h"
#include "platform/content/Script.h"
#include "platform/text/Localization.h"

namespace {

using Type = NuvDialogItem::Type;
using Look = NuvDialogItem::LookActionType;

/// Reads one step, `heading: value`, into an item.
class StepReader {
public:
    // Keeps references to all three arguments, so a reader must not outlive them. One reader
    // serves one step.
    StepReader(NuvDialogItem& item, const Node& value, Reader& reader) : _item(item), _value(value), _reader(reader) {}

    void Read(const std::string& heading) {
        struct Direction {
            std::string_view name;
            Type type;
            void (StepReader::*read)();
        };
        // Headings are matched whole and in exact case, before actors are considered, so these
        // names cannot open a spoken line. Several headings share a type and differ in the field
        // they fill: "scene" and "delivery" both make a `SceneChange`. A null reader marks a
        // direction that has no value to read.
        static constexpr Direction DIRECTIONS[] = {
            {"scene", Type::SceneChange, &StepReader::ReadWhole<&NuvDialogItem::sceneName>},
            {"delivery", Type::SceneChange, &StepReader::ReadWhole<&NuvDialogItem::delivery>},
            {"chain", Type::BlockChain, &StepReader::ReadWhole<&NuvDialogItem::blockToChain>},
            {"music", Type::MusicCue, &StepReader::ReadMusic},
            {"sound", Type::SoundCue, &StepReader::ReadWhole<&NuvDialogItem::soundEffectName>},
            {"stopSound", Type::SoundCue, &StepReader::ReadStopSound},
            {"look", Type::LookAction, &StepReader::ReadLook},
            {"context", Type::ContextSwap, &StepReader::ReadActorAnd<&NuvDialogItem::newCharacterContext>},
            {"contexts", Type::ContextSwap, &StepReader::ReadWhole<&NuvDialogItem::contextSet>},
            {"animate", Type::Animation, &StepReader::ReadActorAnd<&NuvDialogItem::animationName>},
            {"shot", Type::CameraControl, &StepReader::ReadShot},
            {"endShot", Type::CameraControlEnd, nullptr},
            {"event", Type::SceneEvent, &StepReader::ReadWhole<&NuvDialogItem::sceneEventID>},
            {"overlay", Type::Overlay, &StepReader::ReadOverlay},
            {"refreshActors", Type::RefreshActors, nullptr},
            {"fade", Type::Fade, &StepReader::ReadFade},
        };
        const Direction* direction = std::ranges::find(DIRECTIONS, heading, &Direction::name);
        // A mistyped direction also ends up here, and its first word is then read as an actor.
        if (direction == std::end(DIRECTIONS))
            return ReadSpokenLine(heading);
        _item.type = direction->type;
        if (direction->read)
            (this->*direction->read)();
        // Rejects words the direction did not use. Directions read through `ReadWhole` leave
        // `_words` empty, so this matters for those that call `Begin`.
        _words.ExpectEnd();
    }

private:
    // The member pointer is a template argument, so one body serves fields of different types and
    // still fits the table's plain `read` pointer.
    template <auto field>
    void ReadWhole() {
        _reader.Read(_value, _item.*field);
    }

    template <auto field>
    void ReadActorAnd() {
        Begin(_value.AsString());
        Take(_item.actor, "an actor");
        Take(_item.*field, "a name");
    }

    void ReadStopSound() {
        ReadWhole<&NuvDialogItem::soundEffectName>();
        _item.soundEffectStop = true;
    }

    void ReadMusic() {
        Begin(_value.AsString());
        Take(_item.musicAction, "an action");
        // Only these two actions take a track. After another action a track name stays unread and
        // fails at `ExpectEnd`.
        if (_item.musicAction == MusicAction::StartMusic || _item.musicAction == MusicAction::SetTrack)
            Take(_item.musicTrack, "a track");
    }

    // "everyone toward Door 1.5" gives `EveryoneLookAtTarget`, the target "Door" and a wait of 1.5
    // seconds. The gaze is required here, while a spoken line may go without one.
    void ReadLook() {
        Begin(_value.AsString());
        const bool everyone = _words.Accept("everyone");
        if (!everyone)
            Take(_item.actor, "an actor");
        if (!AcceptGaze(everyone))
            _words.Fail("expected 'to', 'toward' or 'away'");
        AcceptSeconds(_item.waitTime);
    }

    void ReadShot() {
        Begin(_value.AsString());
        Take(_item.shotID, "a shot");
        // The order is fixed: "Wide 2 return" holds for 2 seconds and then ends by itself, but in
        // "Wide return 2" the number is left over and fails.
        AcceptSeconds(_item.waitTime);
        _item.endCamControlAutomatically = _words.Accept("return");
    }

    void ReadOverlay() {
        Begin(_value.AsString());
        Take(_item.overlayType, "an overlay");
        AcceptSeconds(_item.overlayAnimationTime);
    }

    void ReadFade() {
        Begin(_value.AsString());
        _item.fadeIn = _words.Accept("in");
        // "out" is tried only when "in" was not there, and `fadeIn` is already false by then.
        if (!_item.fadeIn && !_words.Accept("out"))
            _words.Fail("expected 'in' or 'out'");
        AcceptSeconds(_item.fadeTime);
    }

    // The heading holds the directions and the value holds the text. "Duck for 2" waits 2 seconds
    // without asking for input, while "Duck after 2" sets the same time and leaves `waitForInput`
    // true. "say" in place of the actor leaves the line without a speaker.
    void ReadSpokenLine(const std::string& heading) {
        Begin(heading);
        if (!_words.Accept("say"))
            Take(_item.actor, "an actor");
        AcceptGaze(false);
        if (_words.Accept("for")) {
            _item.waitForInput = false;
            _item.waitTime = _words.Number();
        } else if (_words.Accept("after")) {
            _item.waitTime = _words.Number();
        }
        _words.ExpectEnd();
        ReadText();
    }

    void ReadText() {
        // Removes the placeholder text first, so that a step with no value becomes an empty line.
        _item.overrideText.clear();
        if (_value.IsNull() || _value.AsString().empty())
            return;
        // The whole text is tried as a term before it is split, so a text that happens to equal a
        // term becomes that term.
        if (Localization::HasTerm(_value.AsString())) {
            _item.localizationID = _value.AsString();
            return;
        }
        const std::vector<std::string>& languages = Localization::Languages();
        const std::vector<std::string> texts = Localization::SplitAtBars(_value.AsString());
        // Needs one text for each language, none of them empty. With two languages, the first text
        // goes to `overrideText` and the second to `translations` under `languages[1]`. The first
        // language gets no entry in the map, so a lookup for it falls back to `overrideText`.
        if (texts.size() != languages.size() || std::ranges::any_of(texts, &std::string::empty))
            _value.Fail("a line is a term, or a text in every language with bars between them");
        _item.overrideText = texts.front();
        for (std::size_t i = 1; i < texts.size(); ++i)
            _item.translations[languages[i]] = texts[i];
    }

    // Returns whether a gaze was found, and leaves the words untouched if not. `ReadLook` turns
    // false into an error; `ReadSpokenLine` ignores it.
    bool AcceptGaze(bool everyone) {
        if (_words.Accept("to")) {
            _item.lookActionType = everyone ? Look::EveryoneLookAtActor : Look::LookAtActor;
            Take(_item.actorToLookAt, "an actor");
        } else if (_words.Accept("toward")) {
            _item.lookActionType = everyone ? Look::EveryoneLookAtTarget : Look::LookAtTarget;
            Take(_item.lookAtTargetID, "a look target");
        } else if (_words.Accept("away")) {
            _item.lookActionType = everyone ? Look::EveryoneClearLookTarget : Look::ClearLookTarget;
        }
        return _item.lookActionType != Look::None;
    }

    // Without a number the field keeps its default, so "fade: in" takes the 2 seconds set in
    // `NuvDialogItem`.
    void AcceptSeconds(float& seconds) {
        if (_words.IsNumberNext())
            seconds = _words.Number();
    }

    /// Gives `_words` the text to work through.
    void Begin(std::string_view text) { _line.words = ScriptLine::Split(text); }

    // Wraps the word in a node, so that single words go through the same typed `Reader` as whole
    // values.
    template <class T>
    void Take(T& field, std::string_view what) {
        _reader.Read(_value.WithText(_words.Word(what)), field);
    }

    NuvDialogItem& _item;
    const Node& _value;
    Reader& _reader;
    // Members are initialised in the order of declaration: `_line` needs `_value`, and `_words`
    // needs `_line`. Keep these three in order.
    ScriptLine _line{.where = _value.Where()};
    WordReader _words{_line};
};

} // namespace

void DialogScript::ReadItem(NuvDialogItem& item, const Node& node, Reader& reader) {
    if (node.IsScalar()) {
        // These are the two directions with a null reader in the table. A new direction without a
        // value has to be added in both places.
        if (node.AsString() != "endShot" && node.AsString() != "refreshActors")
            node.Fail("a step is 'Actor: text', or a direction such as 'shot: Wide'");
        return StepReader(item, node, reader).Read(node.AsString());
    }
    // Covers an empty map as well as one with several keys, so `front()` below has an entry to
    // return.
    if (node.Entries().size() != 1)
        node.Fail("a step is one line, beginning with a dash");
    const Node& step = node.Entries().front();
    StepReader(item, step, reader).Read(step.Key());
}
