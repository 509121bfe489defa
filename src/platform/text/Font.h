#pragma once

#include "platform/math/Shapes.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

/// A typeface of `content/text_styles.yaml`. Lengths are in font sizes. Measuring is cheap and needs no display; a
/// glyph is rendered only when it is first drawn.
class Font {
public:
    static constexpr float CAPITAL_HEIGHT = 0.7f;
    static constexpr float LINE_HEIGHT = 1.25f;
    /// How far from a glyph's edge its distance field reaches.
    static constexpr float FIELD_REACH = 0.125f;

    struct Picture {
        Rect quad; ///< From the pen's place on the baseline.
        Rect uv;   ///< In the `GlyphAtlas`.
    };

    /// Throws `ContentError` for an unknown name or a missing file.
    static Font& Named(std::string_view name);

    explicit Font(const std::string& fileName);
    ~Font();

    /// A character that the typeface lacks is a question mark.
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    const Picture& PictureOf(char32_t character);

private:
    struct Face;

    struct Glyph {
        unsigned index = 0;
        float advance = 0;
        std::optional<Picture> picture;
    };

    Glyph& GlyphOf(char32_t character);
    Picture Render(unsigned index);

    std::unique_ptr<Face> _face;
    std::map<char32_t, Glyph> _glyphs;
};
