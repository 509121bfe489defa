/*
 * Loads fonts by name and hands out their measures and pictures. Named creates a Font once;
 * GlyphOf looks up a character's index and advance at its first use, and PictureOf draws its
 * distance field only when a picture is first wanted, then places it in the shared GlyphAtlas.
 * FreeType and stb both work on the same bytes of the font file. Measures leave here as multiples
 * of the font size, so that one picture serves all sizes.
 */
#include "platform/text/Font.h"

#include "platform/base/PerRun.h"
#include "platform/content/Node.h"
#include "platform/math/Curve.h"
#include "platform/text/DistanceField.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextStyles.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <stb/stb_truetype.h>

#include <fstream>

/// FreeType reads the glyphs. It cannot read the pair positioning in which modern fonts keep their kerning; stb can.
struct Font::Face {
    // Both libraries keep pointers into these bytes instead of copying them, so the vector must
    // not change while the face lives.
    std::vector<unsigned char> file;
    FT_Library library = nullptr;
    FT_Face glyphs = nullptr;
    stbtt_fontinfo pairs{};

    // This also frees the faces made from the library, and runs before the bytes they read are
    // released.
    ~Face() { FT_Done_FreeType(library); }

    // With 1000 units per em, 600 units are 0.6 of the font size.
    float InSizes(long fontUnits) const { return static_cast<float>(fontUnits) / glyphs->units_per_EM; }
};

namespace {

constexpr float FIELD_PIXELS_PER_SIZE = 56;
// Shorter steps follow a curve more closely but give DrawDistanceField more edges to visit.
constexpr float LONGEST_CURVE_STEP = 1.5f; ///< Pixels of the field.

struct LoadedFonts {
    // A map does not move its entries, so references from Font::Named outlast later loads.
    std::map<std::string, Font, std::less<>> byName;
};

/// Empty if it is in none of the font folders.
std::vector<unsigned char> ReadFontFile(const std::string& fileName) {
    // The first folder that has the file wins.
    for (const std::string& folder : TextStyles::Get().fontFolders)
        if (std::ifstream stream(fmt::format("{}/{}", folder, fileName), std::ios::binary); stream)
            return {std::istreambuf_iterator<char>(stream), {}};
    return {};
}

/// Cuts a glyph's outline into straight edges. FreeType's own distance fields take some milliseconds a glyph, which
/// would stall the frame in which a text first shows.
class OutlineTracer {
public:
    static std::vector<ContourEdge> Trace(FT_Outline& outline, float scale, Vector2 origin) {
        constexpr FT_Outline_Funcs STEPS{Move, Line, Conic, Cubic, 0, 0};
        OutlineTracer tracer(scale, origin);
        // FreeType calls the steps below in outline order and closes each contour, as the distance
        // field requires. A step returns 0 to go on; anything else would stop the walk.
        FT_Outline_Decompose(&outline, &STEPS, &tracer);
        return std::move(tracer._edges);
    }

private:
    OutlineTracer(float scale, Vector2 origin) : _scale(scale), _origin(origin) {}

    static OutlineTracer& From(void* user) { return *static_cast<OutlineTracer*>(user); }

    static int Move(const FT_Vector* to, void* user) {
        From(user)._pen = From(user).InPixels(to);
        return 0;
    }

    static int Line(const FT_Vector* to, void* user) {
        From(user).LineTo(From(user).InPixels(to));
        return 0;
    }

    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        // A quadratic curve has one control point, which shapes both ends.
        From(user).CurveTo(control, control, to, 2);
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        From(user).CurveTo(first, second, to, 3);
        return 0;
    }

    // Subtracting the origin puts the field's lower corner at (0, 0). The y axis still points up,
    // so row 0 is the bottom of the glyph.
    Vector2 InPixels(const FT_Vector* point) const { return Vector2(point->x, point->y) * _scale - _origin; }

    void LineTo(Vector2 point) {
        _edges.push_back({_pen, point});
        _pen = point;
    }

    // Turns a Bézier curve into Hermite form, whose end tangents are the distances to the
    // neighbouring control points times the degree.
    void CurveTo(const FT_Vector* firstControl, const FT_Vector* lastControl, const FT_Vector* to, float degree) {
        const Vector2 start = _pen, end = InPixels(to);
        const Vector2 leaving = (InPixels(firstControl) - start) * degree;
        const Vector2 arriving = (end - InPixels(lastControl)) * degree;
        // Counted from the straight distance between the ends: 4 pixels give ceil(2.67) = 3
        // pieces, two from the loop and one from the last call. That call uses the exact end, so
        // rounding leaves no gap before the next piece.
        const int steps = CeilToInt(Distance(start, end) / LONGEST_CURVE_STEP);
        for (int i = 1; i < steps; ++i)
            LineTo(Hermite(start, leaving, end, arriving, static_cast<float>(i) / static_cast<float>(steps)));
        LineTo(end);
    }

    float _scale;
    Vector2 _origin;
    Vector2 _pen{};
    std::vector<ContourEdge> _edges;
};

} // namespace

Font& Font::Named(std::string_view name) {
    auto& fonts = PerRun<LoadedFonts>().byName;
    if (const auto found = fonts.find(name); found != fonts.end())
        return found->second;
    const auto file = TextStyles::Get().fonts.find(name);
    if (file == TextStyles::Get().fonts.end())
        throw ContentError(fmt::format("content/text_styles.yaml: there is no font '{}'", name));
    // The font is built inside the map. If its constructor throws, no entry remains, and the next
    // call tries again.
    return fonts.try_emplace(file->first, file->second).first->second;
}

Font::Font(const std::string& fileName) : _face(std::make_unique<Face>()) {
    Face& face = *_face;
    face.file = ReadFontFile(fileName);
    // The order matters: each step uses what the one before has set up, and the first failure
    // skips the rest.
    if (face.file.empty() || FT_Init_FreeType(&face.library) != 0 ||
        FT_New_Memory_Face(face.library, face.file.data(), std::ssize(face.file), 0, &face.glyphs) != 0 ||
        stbtt_InitFont(&face.pairs, face.file.data(), 0) == 0)
        throw ContentError(fmt::format("content/text_styles.yaml: the font '{}' is missing or unreadable", fileName));
}

// Defined here because destroying the face needs the full type of Face, which the header lacks.
Font::~Font() = default;

Font::Glyph& Font::GlyphOf(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = FT_Get_Char_Index(_face->glyphs, character);
        // Index 0 means that the font lacks the character. The question mark's index is then kept
        // under the character asked for, so the search is not repeated.
        if (glyph.index == 0)
            glyph.index = FT_Get_Char_Index(_face->glyphs, '?');
        // Unscaled loading gives font units, hence the conversion.
        if (FT_Load_Glyph(_face->glyphs, glyph.index, FT_LOAD_NO_SCALE) == 0)
            glyph.advance = _face->InSizes(_face->glyphs->glyph->advance.x);
    }
    return glyph;
}

float Font::Advance(char32_t character) {
    return GlyphOf(character).advance;
}

float Font::Kerning(char32_t left, char32_t right) {
    // A control character such as a line break has no shape to kern against, and GlyphOf might
    // supply a question mark for it.
    if (right < U' ')
        return 0;
    return _face->InSizes(stbtt_GetGlyphKernAdvance(&_face->pairs, static_cast<int>(GlyphOf(left).index),
                                                    static_cast<int>(GlyphOf(right).index)));
}

const Font::Picture& Font::PictureOf(char32_t character) {
    Glyph& glyph = GlyphOf(character);
    if (!glyph.picture)
        glyph.picture = Render(glyph.index);
    return *glyph.picture;
}

Font::Picture Font::Render(unsigned index) {
    if (FT_Load_Glyph(_face->glyphs, index, FT_LOAD_NO_SCALE) != 0)
        return {};
    // The outline belongs to the face's single glyph slot, so it must be traced before another
    // glyph is loaded.
    FT_Outline& outline = _face->glyphs->glyph->outline;
    FT_BBox box{};
    // The control box encloses the curves' control points too. It can be larger than the shape but
    // does not cut it, and it is quick to find.
    FT_Outline_Get_CBox(&outline, &box);

    constexpr float REACH = FIELD_REACH * FIELD_PIXELS_PER_SIZE;
    const float scale = _face->InSizes(1) * FIELD_PIXELS_PER_SIZE;
    // Leaves a margin of REACH on all sides, in which the field can fall to 0. With a box from 10
    // to 40 pixels and a reach of 8, the origin is 2 and the width 40 + 8 - 2 = 46.
    const Vector2 origin = Vector2(box.xMin, box.yMin) * scale - REACH;
    const Vector2 pixels = glm::ceil(Vector2(box.xMax, box.yMax) * scale + REACH - origin);
    const Image field = DrawDistanceField(OutlineTracer::Trace(outline, scale, origin), static_cast<int>(pixels.x),
                                          static_cast<int>(pixels.y), REACH);

    // Back from field pixels to font sizes: position, then width and height, margin included.
    const Vector4 quad = Vector4(origin, pixels) / FIELD_PIXELS_PER_SIZE;
    return {{quad.x, quad.y, quad.z, quad.w}, PerRun<GlyphAtlas>().Add(field)};
}
