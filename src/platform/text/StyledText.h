#pragma once

#include "platform/render/renderers/Renderer.h"

enum class TextAlignment { Left, Center, Right };

/// The point of a text's box that lies at its object's origin.
enum class TextAnchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Text in the scene, in its object's xy plane and read from -z, with inline tags and a letter-by-letter read-out
/// (docs/authoring/text.md). Layout and read-out work the same with or without a display.
///
/// After changing a field, call `Rebuild`; colours alone need none. It also rebuilds whenever it is enabled.
class StyledText final : public Renderer {
public:
    std::string text;
    float size = 1; ///< Of the font, in local units: capitals are 0.7 of it tall, and lines 1.25 apart.
    /// Of untagged letters, in place of a renderer's tint. Its opacity fades everything: tags, images, outline, shadow.
    Color color = Color::WHITE;
    std::string font = "bold"; ///< One of the fonts in `content/text_styles.yaml`.
    TextAnchor anchor = TextAnchor::Center;
    std::optional<TextAlignment> alignment; ///< Of the lines. By default it follows the anchor.
    float width = 0;                        ///< Lines wrap at this width; 0 for no limit.
    float height = 0;                       ///< The text shrinks until it fits this height; 0 for no limit.
    bool wrap = true;                       ///< If false, the text shrinks to fit `width` instead.
    float lineSpacing = 1;                  ///< Times the usual distance between lines.
    /// With `wrap`, how far the text may shrink to keep to fewer lines before it breaks them: at 0.8 a name a little
    /// too long for its board shrinks by up to a fifth and stays on one line, and a longer one takes two lines at a
    /// larger size than one line would allow. 1 breaks lines at once.
    float shrinkBeforeWrap = 1;

    float outline = 0; ///< Thickness as a fraction of the size, up to 0.1.
    Color outlineColor = Color::BLACK;
    Vector2 shadow{}; ///< Offset as a fraction of the size; zero for none.
    Color shadowColor{0, 0, 0, 0.3f};

    float readDelay = 0;       ///< Seconds from one letter to the next; 0 shows the text at once.
    float speedReadScale = 12; ///< How much faster `SpeedRead` goes.
    float undrawDelay = 0.01f; ///< Seconds from one letter's vanishing to the next one's.
    bool autoRead = true;      ///< If false, a text with a `readDelay` stays hidden until `StartReading`.
    bool useUnscaledTime = true;

    EventList onReadStart;    ///< Within the call that starts a read-out.
    EventList onReadComplete; ///< In the frame in which the last letter shows; never within that call.
    EventList onUndrawn;

    Ref<Component> localizedComponent; ///< For the game's use: whatever keeps this text translated.

    /// Sets `text` and rebuilds.
    void SetText(std::string newText);
    void SetColor(Color newColor) { color = newColor; }
    /// Lays the text out afresh and, with `autoRead`, starts its read-out.
    void Rebuild();

    /// Starts the read-out from the first letter.
    void StartReading();
    /// Hurries a running read-out to its end.
    void SpeedRead();
    /// Ends a running read-out with every letter shown.
    void SkipToEnd();
    /// Makes the letters vanish, last to first, and then invokes `onUndrawn`.
    void Undraw();

    bool IsReading() const;
    bool IsUndrawing() const;

    /// The laid-out text without its tags.
    std::string PlainText() const;
    /// How many of its characters show now.
    int VisibleCount() const;
    int LineCount() const;
    /// The box that the lines fill, in local space.
    Rect LocalRect() const;
    /// Below 1 when the text had to shrink to fit.
    float FitScale() const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    StyledText();
    ~StyledText() override;

private:
    struct State;

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    Material& DefaultMaterial() const override;
    void Arrange();

    std::unique_ptr<State> _state;
};
