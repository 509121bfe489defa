#pragma once

#include "platform/math/Shapes.h"
#include "platform/text/Markup.h"

class Font;
class StyledText;

/// Where each letter of a text goes, in its object's space.
class TextLayout {
public:
    struct Place {
        Vector2 pen{}; ///< The letter's left end, on the baseline.
        float advance = 0;
        float size = 0;
    };

    /// Parses the text, breaks it into lines, and shrinks it until it fits.
    void Arrange(const StyledText& text);

    Font& GetFont() const { return *_font; }
    const std::vector<Letter>& Letters() const { return _letters; }
    const std::vector<Place>& Places() const { return _places; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    Rect Box() const { return _box; }
    float FitScale() const { return _fitScale; }

    /// In font sizes: what an image is scaled by to be one line tall.
    static float ImageScale(const Mesh& image);

private:
    /// Lengths are in font sizes.
    struct Line {
        std::size_t first = 0, end = 0;
        float width = 0; ///< Without the blanks at its end.
        float scale = 0; ///< Of its largest letter.
    };

    void MeasureLetters();
    void BreakLines(float widest);
    Line TakeLine(std::size_t first, float widest) const;
    /// Of all the lines, in font sizes.
    Vector2 Extent(float lineSpacing) const;
    bool Fits(const StyledText& text, float scale);
    void ShrinkToFit(const StyledText& text);
    void PlaceLetters(const StyledText& text);

    Font* _font = nullptr;
    std::vector<Letter> _letters;
    std::vector<float> _advances; ///< In font sizes.
    std::vector<Line> _lines;
    std::vector<Place> _places;
    Rect _box;
    float _fitScale = 1;
};
