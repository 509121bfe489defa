#include "platform/text/Font.h"

#include "platform/base/PerRun.h"
#include "platform/content/Node.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextStyles.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace {

constexpr int FIELD_PIXELS_PER_EM = 56;
constexpr FT_Int FIELD_REACH_PIXELS = static_cast<int>(Font::FIELD_REACH * FIELD_PIXELS_PER_EM);

/// Owns FreeType, and through it every face.
struct FontLibrary {
    FT_Library freeType = nullptr;
    std::map<std::string, Font, std::less<>> fonts;

    FontLibrary() {
        if (FT_Init_FreeType(&freeType) != 0)
            throw std::runtime_error("FreeType could not be started");
        FT_Property_Set(freeType, "sdf", "spread", &FIELD_REACH_PIXELS);
    }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { FT_Done_FreeType(freeType); }

    FT_Face Open(const std::string& fileName) const {
        for (const std::string& folder : TextStyles::Get().fontFolders) {
            FT_Face face = nullptr;
            if (FT_New_Face(freeType, fmt::format("{}/{}", folder, fileName).c_str(), 0, &face) == 0) {
                FT_Set_Pixel_Sizes(face, 0, FIELD_PIXELS_PER_EM);
                return face;
            }
        }
        throw ContentError(fmt::format("text_styles.yaml: the font file '{}' is not installed", fileName));
    }
};

Image ToImage(const FT_Bitmap& bitmap) {
    Image image = Image::Blank(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), 1);
    for (int row = 0; row < image.height; ++row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, image.width,
                    image.bytes.begin() + (image.height - 1 - row) * image.width);
    return image;
}

} // namespace

Font& Font::Named(std::string_view name) {
    FontLibrary& library = PerRun<FontLibrary>();
    if (const auto found = library.fonts.find(name); found != library.fonts.end())
        return found->second;
    const auto file = TextStyles::Get().fonts.find(name);
    if (file == TextStyles::Get().fonts.end())
        throw ContentError(fmt::format("text_styles.yaml: there is no font '{}'", name));
    return library.fonts.emplace(name, Font(library.Open(file->second))).first->second;
}

Font::Glyph& Font::GlyphOf(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = FT_Get_Char_Index(_face, character);
        if (glyph.index == 0)
            glyph.index = FT_Get_Char_Index(_face, '?');
        if (FT_Load_Glyph(_face, glyph.index, FT_LOAD_NO_SCALE) == 0)
            glyph.advance = static_cast<float>(_face->glyph->advance.x) / _face->units_per_EM;
    }
    return glyph;
}

float Font::Advance(char32_t character) {
    return GlyphOf(character).advance;
}

float Font::Kerning(char32_t left, char32_t right) {
    FT_Vector kerning{};
    if (FT_HAS_KERNING(_face))
        FT_Get_Kerning(_face, GlyphOf(left).index, GlyphOf(right).index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / _face->units_per_EM;
}

const Font::Picture& Font::PictureOf(char32_t character) {
    Glyph& glyph = GlyphOf(character);
    if (!glyph.picture)
        glyph.picture = Render(glyph.index);
    return *glyph.picture;
}

Font::Picture Font::Render(unsigned index) {
    if (FT_Load_Glyph(_face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_SDF) != 0)
        return {};
    const Image field = ToImage(_face->glyph->bitmap);
    const auto inSizes = [](int pixels) { return static_cast<float>(pixels) / FIELD_PIXELS_PER_EM; };
    return {{inSizes(_face->glyph->bitmap_left), inSizes(_face->glyph->bitmap_top - field.height), inSizes(field.width),
             inSizes(field.height)},
            PerRun<GlyphAtlas>().Add(field)};
}
