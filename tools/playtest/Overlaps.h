#pragma once

#include "platform/math/Shapes.h"

#include <string>
#include <vector>

/// What the interface draws over itself and over the shot, from where each part lies on the screen.
namespace Overlaps {

/// A text or an opaque panel of the interface, as it lies on the screen in pixels.
struct Part {
    std::string path;  ///< Of its object, unique: a part never clashes with one above or below it.
    std::string label; ///< The text itself, or the panel's path.
    Rect rect;
    float depth = 0; ///< Along the interface camera's view: the nearer part is drawn over the other.
    bool text = false;
};

/// What the shot is of, on the screen in pixels: the interface should leave it in view.
struct Subject {
    std::string name;
    Rect rect;
};

/// One line for each clash: texts that overlap each other, a panel drawn over a text, panels of different widgets that
/// partly overlap, and a part that hides much of a subject while no window is up.
std::vector<std::string> Find(const std::vector<Part>& parts, const std::vector<Subject>& subjects, Rect screen);

} // namespace Overlaps
