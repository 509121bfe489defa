#pragma once

#include "platform/math/Color.h"

#include <map>
#include <string>

/// Named colours: those of `content/palettes/default.yaml`, with any that were added or swapped.
class Palette {
public:
    /// A colour of the default palette, or "place.name" for one of another. See `Resolve` for the spelling.
    static std::optional<Color> Find(std::string_view text);

    /// A name or "#rrggbb", then a `+` for each shade lighter or a `-` for each shade darker.
    std::optional<Color> Resolve(std::string_view text) const;

    void Set(std::string_view name, Color color);
    /// Whether the name was added or swapped.
    bool Overrides(std::string_view name) const { return _colors.contains(name); }
    /// Takes in the colours of `content/palettes/NAME.yaml`. False if there is no such file.
    bool Include(std::string_view name);
    void Include(const Palette& other);

private:
    std::map<std::string, Color, std::less<>> _colors;
};
