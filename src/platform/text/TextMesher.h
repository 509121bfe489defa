#pragma once

#include "platform/geometry/Mesh.h"

class ReadOut;
class StyledText;
class TextLayout;

/// Keeps the mesh of a text as it looks now. It is asked only when the text is drawn.
class TextMesher {
public:
    /// Call when the layout has changed.
    void Invalidate() { _look.reset(); }

    /// Makes the mesh again only if it would differ.
    const Mesh& CurrentMesh(const StyledText& text, const TextLayout& layout, const ReadOut& readOut);

private:
    /// All that the mesh depends on besides the layout.
    struct Look {
        Color color, outlineColor, shadowColor;
        std::size_t visibleCount = 0;
        std::optional<int> frame; ///< While letters move.

        friend bool operator==(const Look&, const Look&) = default;
    };

    Mesh _mesh;
    std::optional<Look> _look;
};
