#pragma once

#include "platform/base/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Shapes.h"

#include <span>
#include <string>
#include <string_view>

class Texture;

/// Immediate-mode controls for developer panels. Call them only from `Component::OnPanels`. Rectangles are in pixels
/// from the TOP left. Controls stack downwards in the innermost scope, or from the screen's corner outside any.
namespace Panel {

/// Holds the controls that are made while it lives.
class Scope {
public:
    explicit Scope(void (*end)()) : _end(end) {}
    Scope(const Scope&) = delete;
    ~Scope() { _end(); }

private:
    void (*_end)();
};

/// A bare region, which scrolls when its controls overflow it.
[[nodiscard]] Scope Area(Rect rect);
/// A titled window that can be dragged, which writes its place back to `rect`.
[[nodiscard]] Scope Window(std::string_view title, Rect& rect);
/// Lays its controls side by side, each button as wide as one of `columns` equal parts.
[[nodiscard]] Scope Row(int columns);

void Label(std::string_view text);
/// Outside the layout. A size of 0 is the usual one.
void LabelAt(Rect rect, std::string_view text, float fontSize = 0, Color color = Color::WHITE);
/// True in the frame in which it is clicked. A height of 0 is the usual one.
bool Button(std::string_view text, float height = 0);
/// These are true in the frame in which the value changes.
bool Toggle(std::string_view text, bool& value);
bool TextField(std::string& text);
bool SelectionGrid(int& selected, std::span<const std::string> choices, int columns);
bool SelectionGrid(int& selected, std::span<const Ref<Texture>> pictures, int columns);
void Space(float pixels);

/// Outside the layout, behind every control.
void Picture(Rect rect, Ref<Texture> texture);
/// The opacity of what follows, until the end of this frame's panels.
void SetAlpha(float alpha);

} // namespace Panel
