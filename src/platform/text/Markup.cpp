/*
 * Turns tagged text into a flat list of letters, each with its complete style. `ParseMarkup` eats
 * the text from the front: `TakeTag` recognises a tag, `OpenTags` keeps those in force, and
 * everything else becomes a letter with a copy of the current style. Letters hold bare pointers to
 * styles and meshes, which must therefore outlive them.
 */
#include "platform/text/Markup.h"

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/content/Script.h"
#include "platform/geometry/Models.h"
#include "platform/geometry/Palette.h"
#include "platform/text/TextStyles.h"
#include "platform/text/Utf8.h"

#include <set>

namespace {

enum class TagKind { Color, Size, Wave, Voice, Image };

constexpr std::pair<std::string_view, TagKind> TAG_NAMES[] = {
    {"c", TagKind::Color},   {"color", TagKind::Color}, {"s", TagKind::Size},
    {"size", TagKind::Size}, {"w", TagKind::Wave},      {"wave", TagKind::Wave},
    {"v", TagKind::Voice},   {"voice", TagKind::Voice}, {"quad", TagKind::Image},
};

struct Tag {
    TagKind kind;
    bool closes;
    std::string value; ///< In lower case.
};

struct ReportedTags {
    std::set<std::string> values;
};

/// Removes a tag from the start of the text, if one is there.
std::optional<Tag> TakeTag(std::string_view& text) {
    const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
    // The text is left untouched, so a lone '<' or an unrecognised tag is shown as ordinary
    // characters.
    if (end == text.npos)
        return std::nullopt;
    // There is a second character, since a '>' was found after the '<'.
    const bool closes = text[1] == '/';
    const std::string body = Utf8::ToLower(text.substr(0, end).substr(closes ? 2 : 1));
    const std::size_t equals = body.find('=');
    for (const auto& [name, kind] : TAG_NAMES) {
        // Without an equals sign this compares the whole body. "<C=Red>" has the body "c=red", so
        // the name is "c" and the value "red".
        if (body.substr(0, equals) == name) {
            text.remove_prefix(end + 1);
            return Tag{kind, closes, equals == body.npos ? "" : body.substr(equals + 1)};
        }
    }
    return std::nullopt;
}

template <class T>
const T* FindStyle(const TextStyles::ByName<T>& styles, std::string_view name) {
    // A tag without a value, as "<w>", picks the style called "default".
    const auto style = styles.find(name.empty() ? "default" : name);
    return style == styles.end() ? nullptr : &style->second;
}

/// False if the tag names something unknown.
bool Apply(const Tag& tag, Letter& style) {
    const TextStyles& styles = TextStyles::Get();
    switch (tag.kind) {
    case TagKind::Color:
        // A shimmer goes before a palette colour of the same name. Both fields are set, so an
        // inner colour also replaces an outer shimmer, and the reverse.
        style.shimmer = FindStyle(styles.colors, tag.value);
        style.color = style.shimmer ? std::nullopt : Palette::Find(tag.value);
        return style.shimmer || style.color;
    case TagKind::Size: {
        const float scale = WordReader::ParseNumber(tag.value).value_or(0);
        // Nested sizes replace each other and do not multiply: 0.5 inside 2 gives 0.5.
        style.scale = scale > 0 ? scale : 1;
        return scale > 0;
    }
    case TagKind::Wave: return (style.wave = FindStyle(styles.waves, tag.value)) != nullptr;
    case TagKind::Voice: return (style.voice = FindStyle(styles.voices, tag.value)) != nullptr;
    case TagKind::Image:
        style.character = Letter::IMAGE;
        style.image = Models::Exists(tag.value) ? &Models::Merged(tag.value) : nullptr;
        return style.image != nullptr;
    }
    return false;
}

/// The tags that are open, and the style that they add up to.
class OpenTags {
public:
    const Letter& Style() const { return _style; }

    void Open(Tag tag) { _tags.push_back(std::move(tag)); }

    /// Closes the latest tag of that kind, wherever it is among the others.
    void Close(TagKind kind) {
        const auto latest = std::ranges::find(_tags.rbegin(), _tags.rend(), kind, &Tag::kind);
        // A reverse iterator's `base()` is one past its element, hence the step back. Closing a
        // kind that is not open does nothing.
        if (latest != _tags.rend())
            _tags.erase(latest.base() - 1);
    }

    void Restyle() {
        // Built anew from all open tags, because closing one must bring back whatever it covered.
        _style = {};
        for (const Tag& tag : _tags)
            ApplyOrWarn(tag, _style);
    }

    static bool ApplyOrWarn(const Tag& tag, Letter& style) {
        const bool known = Apply(tag, style);
        // `Restyle` applies the same tag again and again, so a value is remembered once it has
        // been reported, whatever the kind of its tag.
        if (!known && PerRun<ReportedTags>().values.insert(tag.value).second)
            Log::Warning("A tag in a text names '{}', which does not exist", tag.value);
        return known;
    }

private:
    std::vector<Tag> _tags;
    Letter _style;
};

} // namespace

void ParseMarkup(std::string_view text, std::vector<Letter>& letters) {
    letters.clear();
    OpenTags tags;
    while (!text.empty()) {
        // Copied before the tag is read, so an image takes on the size and colour of the tags
        // around it.
        Letter letter = tags.Style();
        if (const std::optional<Tag> tag = TakeTag(text); !tag) {
            letter.character = Utf8::Take(text);
            letters.push_back(letter);
        } else if (tag->kind != TagKind::Image) {
            tag->closes ? tags.Close(tag->kind) : tags.Open(*tag);
            tags.Restyle();
        } else if (!tag->closes && OpenTags::ApplyOrWarn(*tag, letter)) {
            // An image is a letter of its own and never joins the open tags. An unknown one leaves
            // no letter.
            letters.push_back(letter);
        }
    }
}
