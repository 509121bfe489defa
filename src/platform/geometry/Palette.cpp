/*
 * Turns colour texts into colours, reading palette files on demand and keeping them for the run.
 * Resolve and Load call each other: Resolve asks Load for names that it does not hold, and Load
 * resolves each line of a file through the very palette that it is filling.
 */
#include "platform/geometry/Palette.h"

#include "platform/base/PerRun.h"
#include "platform/content/Content.h"
#include "platform/content/Node.h"

#include <fmt/core.h>

namespace {

// Light is warm and shade is violet, so neither turns a colour grey.
constexpr Color HIGHLIGHT{1, 0.98f, 0.92f};
constexpr float HIGHLIGHT_SHARE = 0.22f;
constexpr Color SHADE{0.86f, 0.83f, 0.89f};

constexpr std::string_view DEFAULT_NAME = "default";
constexpr std::size_t LONGEST_NAME = 100; ///< Each + or - after a name is a level of recursion.

/// The palette files that have been read. One that is being read holds the colours above the current line.
struct PaletteFiles {
    std::map<std::string, Palette, std::less<>> byName;
};

const Palette* Load(std::string_view name) {
    auto& loaded = PerRun<PaletteFiles>().byName;
    if (const auto found = loaded.find(name); found != loaded.end())
        return &found->second;
    const std::string path = fmt::format("palettes/{}.yaml", name);
    if (!Content::HasFile(path) && name != DEFAULT_NAME)
        return nullptr;

    const std::span<const Node> entries = Content::Document(path).Entries();
    // Entered before its lines are read, so that a line can use the names above it and a reference
    // back to this file does not load it again. Lines may load other palettes meanwhile; std::map
    // keeps the iterator valid.
    const auto slot = loaded.emplace(name, Palette()).first;
    for (const Node& entry : entries) {
        const std::optional<Color> color = entry.IsScalar() ? slot->second.Resolve(entry.AsString()) : std::nullopt;
        if (!color) {
            // Left in the map, the half-read palette would pass for a complete one at the next
            // lookup.
            loaded.erase(slot);
            entry.Fail(fmt::format("'{}' needs another colour's name, or \"#rrggbb\" in quotes", entry.Key()));
        }
        slot->second.Set(entry.Key(), *color);
    }
    return &slot->second;
}

} // namespace

std::optional<Color> Palette::Find(std::string_view text) {
    return Palette().Resolve(text);
}

std::optional<Color> Palette::Resolve(std::string_view text) const {
    if (text.size() > LONGEST_NAME)
        return std::nullopt;
    // Signs come off from the right, so "red+-" is lightened first, then darkened. A red channel
    // of 0.5 becomes 0.5 + 0.22 * 0.5 = 0.61 with a plus, or 0.5 * 0.86 = 0.43 with a minus.
    if (text.ends_with('+') || text.ends_with('-')) {
        const std::optional<Color> base = Resolve(text.substr(0, text.size() - 1));
        if (!base)
            return std::nullopt;
        return text.back() == '+' ? Lerp(*base, HIGHLIGHT.WithAlpha(base->a), HIGHLIGHT_SHARE) : *base * SHADE;
    }
    if (text.starts_with('#'))
        return Color::FromHex(text);
    if (const auto found = _colors.find(text); found != _colors.end())
        return found->second;

    const std::size_t dot = text.find('.');
    const Palette* other = Load(dot == text.npos ? DEFAULT_NAME : text.substr(0, dot));
    // The default palette must not ask itself for a plain name again, as that would never end. A
    // dotted name may come back to the same palette, since it loses its prefix on the way.
    if (!other || (other == this && dot == text.npos))
        return std::nullopt;
    return other->Resolve(dot == text.npos ? text : text.substr(dot + 1));
}

void Palette::Set(std::string_view name, Color color) {
    _colors.insert_or_assign(std::string(name), color);
}

bool Palette::Include(std::string_view name) {
    const Palette* other = Load(name);
    if (other)
        Include(*other);
    return other != nullptr;
}

// Where both have a name, the other's colour replaces this one's.
void Palette::Include(const Palette& other) {
    for (const auto& [name, color] : other._colors)
        Set(name, color);
}
