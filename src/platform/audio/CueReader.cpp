/*
 * Builds a `Cue` from content in two stages. `ReadSound` makes the clips, as a score if the text
 * has `parts` and as an effect otherwise, and sets the defaults of that kind. `ReadSettings` then
 * overrides only what the text names, so it must come second. Both go through the same map, so
 * `SoundKeys` tells the second stage which keys belong to the first.
 */
#include "platform/audio/CueReader.h"

#include "platform/audio/synthesis/EffectClip.h"
#include "platform/audio/synthesis/Notation.h"
#include "platform/audio/synthesis/ScoreClip.h"
#include "platform/content/Node.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr float LOOP_FADE_OUT = 0.15f;
constexpr float MUSIC_FADE_OUT = 0.8f;
constexpr float EFFECT_RANDOM_PITCH = 0.04f;
constexpr float LONGEST_SCORE_SECONDS = 300;

float InRange(const Node& node, float least, float most) {
    const float value = node.AsFloat();
    if (value < least || value > most)
        node.Fail(fmt::format("'{}' must be from {} to {}", node.Key(), least, most));
    return value;
}

template <class Number>
void ReadIfThere(const Node& map, std::string_view key, float least, float most, Number& value) {
    // A missing key leaves `value` as it was, so callers set the default first. A whole number
    // drops its fraction: `takes: 2.7` gives 2.
    if (const Node* node = map.Find(key))
        value = static_cast<Number>(InRange(*node, least, most));
}

/// Gives a fault in the notation the file and line of `node`.
template <class Read>
auto At(const Node& node, Read read) {
    try {
        return read();
    } catch (const NotationError& error) {
        node.Fail(error.what());
    }
}

bool IsScore(const Node& text) {
    return text.IsMap() && text.Find("parts");
}

// Effects

/// FNV-1a, so that a cue's noise is the same on every machine.
uint32_t SeedFrom(std::string_view name) {
    uint32_t hash = 2166136261u;
    // Unsigned, as a plain `char` is negative on some machines for bytes above 127, which would
    // change the hash.
    for (unsigned char letter : name)
        hash = (hash ^ letter) * 16777619u;
    return hash;
}

Cue ReadEffect(const Node& text) {
    // Stays 0 without a `loop`, as the least that can be given is 0.05. An effect's `loop` is a
    // length, while a score's is a yes or no.
    float loopSeconds = 0;
    int takes = 1;
    if (text.IsMap()) {
        ReadIfThere(text, "loop", 0.05f, 60, loopSeconds);
        ReadIfThere(text, "takes", 1, 8, takes);
    }
    Cue cue;
    cue.loop = loopSeconds > 0;
    cue.fadeOut = cue.loop ? LOOP_FADE_OUT : 0;
    cue.randomPitch = cue.loop ? 0 : EFFECT_RANDOM_PITCH;

    // Each take gets the next seed, across recipes: two recipes with `takes: 3` make six variants,
    // seeded s to s + 5. A recipe added before others therefore gives those after it new seeds.
    uint32_t seed = SeedFrom(text.Key());
    for (const Node& recipe : (text.IsMap() ? text.At("sound") : text).Items())
        for (int take = 0; take < takes; ++take)
            cue.variants.push_back(
                At(recipe, [&] { return std::make_shared<EffectClip>(recipe.AsString(), loopSeconds, seed++); }));
    // `takes` is at least 1, so this means an empty list of recipes.
    if (cue.variants.empty())
        text.Fail(fmt::format("the cue '{}' has no sound", text.Key()));
    return cue;
}

// Scores

ScoreClip::Style ReadStyle(const Node& score) {
    ScoreClip::Style style;
    ReadIfThere(score, "tempo", 20, 400, style.tempo);
    ReadIfThere(score, "beats", 1, 16, style.beats);
    ReadIfThere(score, "swing", 0, 1.5f, style.swing);
    ReadIfThere(score, "transpose", -24, 24, style.transpose);
    ReadIfThere(score, "reverb", 0, 1, style.reverb);
    if (const Node* loop = score.Find("loop"))
        style.loop = loop->AsBool();
    return style;
}

ScoreClip::Part ReadPart(const Node& text) {
    ScoreClip::Part part;
    const Node& name = text.IsMap() ? text.At("instrument") : text;
    const std::optional<int> program = Notation::FindInstrument(name.AsString());
    // `drums` needs no program: its flag lets it pass the check below, with 0 in the program's
    // place.
    part.instrument.program = program.value_or(0);
    part.instrument.isDrumKit = name.AsString() == "drums";
    if (!program && !part.instrument.isDrumKit)
        name.Fail(fmt::format("unknown instrument '{}'", name.AsString()));
    if (text.IsMap()) {
        text.AllowOnly({"instrument", "gain", "pan", "octave", "legato", "strum", "plays"});
        ReadIfThere(text, "gain", 0, 4, part.instrument.level);
        ReadIfThere(text, "pan", -1, 1, part.instrument.pan);
        ReadIfThere(text, "octave", 1, 7, part.octave);
        ReadIfThere(text, "legato", 0.05f, 1, part.legato);
        ReadIfThere(text, "strum", 0, 0.5f, part.strum);
    }
    return part;
}

const Node& FindSection(const Node& sections, const Node& name) {
    const Node* section = sections.Find(name.AsString());
    if (!section)
        name.Fail(fmt::format("there is no section '{}'", name.AsString()));
    return *section;
}

/// A section's own line, else that of the section it is `like`.
const Node* FindLine(const Node& sections, const Node* section, std::string_view key) {
    // Each hop looks in one section, so a chain without a circle ends within as many hops as there
    // are sections. With two, A like B like A, it looks in A, then B, then fails. A line found on
    // the way returns before a circle is noticed.
    for (size_t hops = 0; hops < sections.Entries().size(); ++hops) {
        const Node* like = section->Find("like");
        if (const Node* line = section->Find(key); line || !like)
            return line;
        section = &FindSection(sections, *like);
    }
    section->Fail("sections are like each other in a circle");
}

void AddSection(const Node& score, const Node& section, ScoreClip& clip) {
    const Node& sections = score.At("sections");
    const Node& parts = score.At("parts");
    // Only the section's own keys are checked here, so that a misspelt part is reported and not
    // passed over.
    for (const Node& line : section.Entries())
        if (line.Key() != "chords" && line.Key() != "like" && !parts.Find(line.Key()))
            line.Fail(fmt::format("there is no part '{}'", line.Key()));

    const Node* chords = FindLine(sections, &section, "chords");
    if (!chords)
        section.Fail(fmt::format("the section '{}' has no chords", section.Key()));
    At(*chords, [&] { clip.BeginSection(ScoreLine::Parse(chords->AsString())); });

    // `index` ties a line to its part in the clip, so this must walk the parts in the order in
    // which `ReadScore` collected them.
    for (size_t index = 0; index < parts.Entries().size(); ++index) {
        const Node& part = parts.Entries()[index];
        // The section's own line wins, then one from the sections it is like, then the part's
        // `plays`. With none of these the part gets no line here.
        const Node* line = FindLine(sections, &section, part.Key());
        if (!line && part.IsMap())
            line = part.Find("plays");
        if (line)
            At(*line, [&] { clip.AddLine(index, ScoreLine::Parse(line->AsString())); });
    }
}

Cue ReadScore(const Node& score) {
    std::vector<ScoreClip::Part> parts;
    std::ranges::transform(score.At("parts").Entries(), std::back_inserter(parts), ReadPart);
    if (parts.size() > Orchestra::MAX_INSTRUMENTS)
        score.Fail(fmt::format("a score has {} parts at most", Orchestra::MAX_INSTRUMENTS));

    const ScoreClip::Style style = ReadStyle(score);
    const auto clip = std::make_shared<ScoreClip>(style, std::move(parts));
    const Node& sections = score.At("sections");
    // `form` orders the sections and may repeat them: `A A B` adds A twice. Without it each is
    // added once, as written.
    if (const Node* form = score.Find("form")) {
        for (std::string_view name : Notation::Split(form->AsString(), ' '))
            AddSection(score, FindSection(sections, form->WithText(std::string(name))), *clip);
    } else {
        for (const Node& section : sections.Entries())
            AddSection(score, section, *clip);
    }
    // Checked last, as notes and length depend on every section added. Exactly 300 seconds still
    // passes.
    if (clip->Notes().empty() || clip->Duration() > LONGEST_SCORE_SECONDS)
        score.Fail(fmt::format("the score '{}' is silent, or longer than five minutes", score.Key()));

    Cue cue;
    cue.variants = {clip};
    cue.categories = {AudioCategory::MUSIC};
    cue.loop = style.loop;
    cue.fadeOut = MUSIC_FADE_OUT;
    return cue;
}

// Settings

std::vector<std::string> ReadCategories(const Node& text) {
    using namespace AudioCategory;
    // The list replaces the cue's categories and does not add to them. Unknown names must fail
    // here, as `Mixer::GainOf` looks each one up with `at`, which throws.
    std::vector<std::string> categories;
    for (const Node& item : text.Items()) {
        const std::string& name = categories.emplace_back(item.AsString());
        if (name != SFX && name != MUSIC && name != SFX_PAUSE && name != MUSIC_PAUSE)
            item.Fail(fmt::format("unknown category '{}'", name));
    }
    return categories;
}

// False means that the key is no setting, which the caller may accept; a value out of range fails
// instead.
bool ReadSetting(const Node& setting, Cue& cue) {
    const std::string& key = setting.Key();
    if (key == "category")
        cue.categories = ReadCategories(setting);
    else if (key == "volume")
        cue.volume = InRange(setting, 0, 1);
    else if (key == "pitch")
        cue.pitch = InRange(setting, 0.1f, 4);
    else if (key == "randomPitch")
        cue.randomPitch = InRange(setting, 0, 0.9f);
    else if (key == "fadeIn")
        cue.fadeIn = InRange(setting, 0, 30);
    else if (key == "fadeOut")
        cue.fadeOut = InRange(setting, 0, 30);
    else if (key == "maxPlaying")
        cue.maxPlaying = static_cast<int>(InRange(setting, 1, 32));
    else
        return false;
    return true;
}

} // namespace

Cue CueReader::ReadSound(const Node& text) {
    return IsScore(text) ? ReadScore(text) : ReadEffect(text);
}

// A key that `ReadSound` learns to read must be listed here too, or `ReadSettings` rejects it.
CueReader::Keys CueReader::SoundKeys(const Node& text) {
    if (IsScore(text))
        return {"tempo", "beats", "swing", "transpose", "reverb", "loop", "parts", "sections", "form"};
    return {"sound", "loop", "takes"};
}

void CueReader::ReadSettings(const Node& text, const Keys& others, Cue& cue) {
    // Keys in `others` are passed over, not applied. A file's defaults pass none, so a `sound`
    // there fails.
    for (const Node& setting : text.Entries())
        if (!ReadSetting(setting, cue) && std::ranges::count(others, setting.Key()) == 0)
            setting.Fail(fmt::format("unknown key '{}' in the cue '{}'", setting.Key(), cue.name));
}
