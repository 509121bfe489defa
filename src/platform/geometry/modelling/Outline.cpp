#include "platform/geometry/modelling/Outline.h"

#include <numeric>

namespace {

/// Limits how far the tip of a sharp corner moves when it is inset.
constexpr float SHARPEST_MITRE = 0.25f;

/// Positive when the path through the three points bends to the left.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vector2 LeftNormal(Vector2 from, Vector2 to) {
    return Normalized(Vector2(from.y - to.y, to.x - from.x));
}

/// Whether the corner can be cut off: it is convex, and no other point lies in it.
bool IsEar(const Outline& outline, const std::vector<std::size_t>& remaining, std::array<std::size_t, 3> corner) {
    const Vector2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    const auto isInside = [&](std::size_t index) {
        const Vector2 p = outline[index];
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    return Turn(a, b, c) >= 0 && (Turn(a, b, c) == 0 || std::ranges::none_of(remaining, isInside));
}

} // namespace

float SignedArea(const Outline& outline) {
    float area = 0;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
        area += Turn(outline[0], outline[i], outline[i + 1]) / 2;
    return area;
}

Outline Anticlockwise(Outline outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.pop_back();
    if (SignedArea(outline) < 0)
        std::ranges::reverse(outline);
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    const std::size_t count = outline.size();
    Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 before = LeftNormal(outline[(i + count - 1) % count], outline[i]);
        const Vector2 after = LeftNormal(outline[i], outline[(i + 1) % count]);
        inset.push_back(outline[i] + (before + after) * (distance / std::max(1 + Dot(before, after), SHARPEST_MITRE)));
    }
    return inset;
}

std::vector<std::array<std::size_t, 3>> Triangulate(const Outline& outline) {
    std::vector<std::size_t> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    if (SignedArea(outline) < 0)
        std::ranges::reverse(remaining);

    std::vector<std::array<std::size_t, 3>> triangles;
    while (remaining.size() >= 3) {
        const std::size_t count = remaining.size();
        const auto corner = [&](std::size_t i) {
            return std::array{remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]};
        };
        // An outline that crosses itself may have no ear; its last corner is cut regardless.
        std::size_t ear = 0;
        while (ear + 1 < count && !IsEar(outline, remaining, corner(ear)))
            ++ear;
        triangles.push_back(corner(ear));
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}
