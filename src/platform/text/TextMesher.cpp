/*
 * Builds the mesh that draws a laid-out text, and returns the stored one while the look compares
 * equal to the last. `CurrentMesh` takes a snapshot of the look; on a difference it empties the
 * mesh and has a `CoatPainter` append the shadow, the outline and the fill in turn. The painter
 * takes letters and places from the layout, and the visible count and pop scale from the read-out.
 * All three go by the same letter index, so the layout and the read-out must belong to the same
 * text.
 */
#include "platform/text/TextMesher.h"

#include "platform/base/PerRun.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/ReadOut.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextStyles.h"

namespace {

/// The shader moves a glyph's edge outwards by one of this many steps of the field for each whole number in u.
constexpr float GROWTH_STEPS = 128;
// In font sizes. `CurrentMesh` clamps the text's outline to this before it paints any coat.
constexpr float THICKEST_OUTLINE = 0.1f;

/// One coat of all the letters: their shadow, their outline or their fill.
struct Coat {
    // A coat that sets this also leaves out the images, so shadows and outlines are made of glyphs
    // alone.
    std::optional<Color> color; ///< In place of the letters' own.
    Vector2 offset{};           ///< In font sizes.
    float thickening = 0;       ///< In font sizes.
};

/// Takes a point in font sizes from a letter's pen to the text's space.
struct LetterFrame {
    Vector2 origin{};
    float size = 0;

    Vector3 operator()(Vector2 point) const { return {origin + point * size, 0}; }
};

// Keeps references only, so it must not outlive the call that made it. The clock is read once, so
// that a letter's shadow, outline and fill all get the same point of its wave.
class CoatPainter {
public:
    CoatPainter(Mesh& mesh, const StyledText& text, const TextLayout& layout, const ReadOut& readOut)
        : _mesh(mesh), _text(text), _layout(layout), _readOut(readOut),
          _seconds(text.useUnscaledTime ? Time::UnscaledNow() : Time::Now()) {}

    // Letters past the visible count add nothing, though the layout has already placed them, so a
    // text does not shift while it is read out.
    void Paint(const Coat& coat) {
        for (std::size_t i = 0; i < _readOut.VisibleCount(); ++i) {
            const Letter& letter = _layout.Letters()[i];
            if (letter.image && !coat.color)
                AddImage(*letter.image, FrameOf(i, coat), _layout.Places()[i]);
            else if (!letter.image && !letter.IsBlank())
                AddGlyph(_layout.GetFont().PictureOf(letter.character), FrameOf(i, coat), ColorOf(i, coat), coat);
        }
    }

private:
    /// A letter pops in about its own middle.
    LetterFrame FrameOf(std::size_t index, const Coat& coat) const {
        const TextLayout::Place& place = _layout.Places()[index];
        const TextWave* wave = _layout.Letters()[index].wave;
        // The shift is in font sizes and is multiplied by the full size, so a shadow keeps its
        // distance while its letter pops in.
        const Vector2 shift = coat.offset + (wave ? wave->At(_seconds, index) : Vector2());
        const Vector2 middle = Vector2(place.advance, Font::CAPITAL_HEIGHT * place.size) / 2.0f;
        const float scale = _readOut.LetterScale(index);
        // Scaling about the middle moves the pen by middle * (1 - scale). With an advance of 20
        // and a scale of 0.5 the pen moves 5 to the right, and the letter spans 5 to 15, still
        // centred on 10.
        return {place.pen + shift * place.size + middle * (1 - scale), place.size * scale};
    }

    Color ColorOf(std::size_t index, const Coat& coat) const {
        const Letter& letter = _layout.Letters()[index];
        // A shimmer wins over the letter's own colour, and that over the text's. The text's alpha
        // is replaced by 1 here because `Faded` multiplies it in afterwards; otherwise an alpha of
        // 0.5 would count twice and give 0.25.
        const Color own =
            letter.shimmer ? letter.shimmer->At(_seconds, index) : letter.color.value_or(_text.color.WithAlpha(1));
        return Faded(coat.color.value_or(own));
    }

    Color Faded(Color color) const { return color.WithAlpha(color.a * _text.color.a); }

    void AddGlyph(const Font::Picture& picture, LetterFrame frame, Color color, const Coat& coat) {
        // Rounded to a whole number, because it is added to u, whose fraction must still point
        // into the atlas. A thickening of half of `FIELD_REACH` gives 0.25 * 128 = 32.
        const float growth = std::round(coat.thickening / (2 * Font::FIELD_REACH) * GROWTH_STEPS);
        const auto pointIn = [](Rect rect, Vector2 corner) {
            return Vector2(rect.x, rect.y) + corner * Vector2(rect.width, rect.height);
        };
        // The mesh already holds earlier letters and coats, so the indices count from here.
        const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
        for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
            _mesh.vertices.push_back({frame(pointIn(picture.quad, corner)), Vec3::BACK, color,
                                      pointIn(picture.uv, corner) + Vector2(growth, 0)});
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            _mesh.indices.push_back(first + corner);
    }

    void AddImage(const Mesh& image, LetterFrame frame, const TextLayout::Place& place) {
        // The frame multiplies by the letter's size, so the size is divided out of the advance
        // first.
        const Vector2 middle = Vector2(place.advance / place.size, Font::CAPITAL_HEIGHT) / 2.0f;
        const float scale = TextLayout::ImageScale(image);
        const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
        // An image is centred on the middle of its bounds, wherever its own origin lies. It has no
        // glyph, so each vertex uses the atlas's solid point and brings its own colour, faded by
        // the text's alpha.
        for (const Vertex& vertex : image.vertices)
            _mesh.vertices.push_back({frame(middle + Vector2(vertex.position - image.LocalBounds().center) * scale),
                                      Vec3::BACK, Faded(vertex.color), PerRun<GlyphAtlas>().SolidPoint()});
        for (const std::uint32_t index : image.indices)
            _mesh.indices.push_back(first + index);
    }

    Mesh& _mesh;
    const StyledText& _text;
    const TextLayout& _layout;
    const ReadOut& _readOut;
    float _seconds;
};

} // namespace

const Mesh& TextMesher::CurrentMesh(const StyledText& text, const TextLayout& layout, const ReadOut& readOut) {
    // With a frame number in the look, a moving text is made again once in each frame that asks
    // for it. A still text has none, so its looks stay equal from frame to frame.
    const bool moving = readOut.IsSettling() || std::ranges::any_of(layout.Letters(), [](const Letter& letter) {
                            return letter.wave || letter.shimmer;
                        });
    const Look look{text.color, text.outlineColor, text.shadowColor, readOut.VisibleCount(),
                    moving ? std::optional(Time::Frame()) : std::nullopt};
    // After `Invalidate` the stored look is empty, which equals no look, so the mesh is made
    // again.
    if (_look == look)
        return _mesh;
    _look = look;

    _mesh.vertices.clear();
    _mesh.indices.clear();
    CoatPainter painter(_mesh, text, layout, readOut);
    const float outline = Clamp(text.outline, 0, THICKEST_OUTLINE);
    // The coats all lie at depth 0, so their order in the mesh decides which covers which: the
    // shadow goes in first and the fill last. The shadow is thickened like the outline, to match
    // the outlined letter's shape.
    if (text.shadow != Vector2())
        painter.Paint({text.shadowColor, text.shadow, outline});
    if (outline > 0)
        painter.Paint({text.outlineColor, {}, outline});
    // With no colour of its own, this coat is the one that shows the letters' colours and the
    // images.
    painter.Paint({});
    _mesh.MarkChanged();
    return _mesh;
}
