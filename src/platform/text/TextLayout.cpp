#include "platform/text/TextLayout.h"

#include "platform/geometry/Mesh.h"
#include "platform/text/Font.h"
#include "platform/text/StyledText.h"

#include <algorithm>
#include <optional>

namespace {

constexpr float SMALLEST_FIT = 0.05f;
constexpr int FIT_STEPS = 9;

constexpr float IMAGE_HEIGHT = 1;
constexpr float IMAGE_MARGIN = 0.15f;

/// How far across and down the box the anchor lies, 0..1.
Vector2 AnchorFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vector2(index % 3, index / 3) / 2.0f;
}

bool AllowsBreakAfter(const Letter& letter) {
    return letter.IsBlank() || letter.character == U'-' || letter.character == U'—';
}

} // namespace

float TextLayout::ImageScale(const Mesh& image) {
    const float height = image.LocalBounds().Size().y;
    return height > 0 ? IMAGE_HEIGHT / height : 0;
}

void TextLayout::Arrange(const StyledText& text) {
    _font = &Font::Named(text.font);
    ParseMarkup(text.text, _letters);
    MeasureLetters();
    ShrinkToFit(text);
    PlaceLetters(text);
}

void TextLayout::MeasureLetters() {
    _advances.clear();
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        const Letter& letter = _letters[i];
        float advance = 0;
        if (letter.image)
            advance = letter.image->LocalBounds().Size().x * ImageScale(*letter.image) + IMAGE_MARGIN;
        else if (letter.character >= U' ')
            advance = _font->Advance(letter.character) +
                      (i + 1 < _letters.size() ? _font->Kerning(letter.character, _letters[i + 1].character) : 0);
        _advances.push_back(advance * letter.scale);
    }
}

// A text that may shrink before it wraps keeps to as few lines as it takes at the smallest size allowed, and grows
// from there as far as it can on that many lines. Only when even that size overflows its box does it shrink further.
void TextLayout::ShrinkToFit(const StyledText& text) {
    const bool wrapping = text.wrap && text.width > 0;
    const float floor = wrapping ? std::clamp(text.shrinkBeforeWrap, SMALLEST_FIT, 1.0f) : 1.0f;
    float fitting = SMALLEST_FIT, tooLarge = 1;
    std::optional<int> fewest;
    if (floor < 1) {
        if (Fits(text, floor)) {
            fewest = LineCount();
            fitting = floor;
        } else {
            tooLarge = floor;
        }
    }
    const auto fits = [&](float scale) { return Fits(text, scale) && (!fewest || LineCount() <= *fewest); };
    _fitScale = 1;
    if (tooLarge == 1 && fits(1))
        return;
    for (int step = 0; step < FIT_STEPS; ++step) {
        const float scale = (fitting + tooLarge) / 2;
        (fits(scale) ? fitting : tooLarge) = scale;
    }
    _fitScale = fitting;
    Fits(text, fitting);
}

// Leaves the lines broken for that scale.
bool TextLayout::Fits(const StyledText& text, float scale) {
    const float size = text.size * scale;
    BreakLines(text.wrap && text.width > 0 ? text.width / size : INFINITE);
    const Vector2 extent = Extent(text.lineSpacing) * size;
    return (text.width <= 0 || extent.x <= text.width) && (text.height <= 0 || extent.y <= text.height);
}

void TextLayout::BreakLines(float widest) {
    _lines.clear();
    for (std::size_t first = 0; first < _letters.size(); first = _lines.back().end)
        _lines.push_back(TakeLine(first, widest));
}

// A word is never split: one that is too long makes a line that is too wide, and the text shrinks.
TextLayout::Line TextLayout::TakeLine(std::size_t first, float widest) const {
    Line line{first, first, 0, 0};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < _letters.size()) {
        const Letter& letter = _letters[line.end];
        pen += _advances[line.end++];
        if (!letter.IsBlank() && pen > widest && atLastBreak)
            return *atLastBreak;
        line.width = letter.IsBlank() ? line.width : pen;
        if (!letter.IsBlank() || line.scale == 0)
            line.scale = std::max(line.scale, letter.scale);
        if (letter.character == U'\n')
            break;
        if (AllowsBreakAfter(letter))
            atLastBreak = line;
    }
    return line;
}

Vector2 TextLayout::Extent(float lineSpacing) const {
    Vector2 extent{};
    for (const Line& line : _lines)
        extent = {std::max(extent.x, line.width), extent.y + line.scale * Font::LINE_HEIGHT * lineSpacing};
    return extent;
}

void TextLayout::PlaceLetters(const StyledText& text) {
    const float size = text.size * _fitScale;
    const Vector2 extent = Extent(text.lineSpacing) * size;
    const Vector2 anchor = AnchorFraction(text.anchor);
    const float alignment = text.alignment ? static_cast<float>(*text.alignment) / 2 : anchor.x;
    const float frameWidth = text.width > 0 ? text.width : extent.x;
    const auto leftOf = [&](float width) { return (frameWidth - width) * alignment - frameWidth * anchor.x; };

    float top = extent.y * anchor.y;
    _box = {leftOf(extent.x), top - extent.y, extent.x, extent.y};
    _places.clear();
    for (const Line& line : _lines) {
        // Capitals sit in the middle of their line, which is where the eye expects a label in a button.
        const float height = line.scale * Font::LINE_HEIGHT * text.lineSpacing * size;
        Vector2 pen{leftOf(line.width * size), top - (height + Font::CAPITAL_HEIGHT * line.scale * size) / 2};
        for (std::size_t i = line.first; i < line.end; ++i) {
            _places.push_back({pen, _advances[i] * size, _letters[i].scale * size});
            pen.x += _advances[i] * size;
        }
        top -= height;
    }
}
