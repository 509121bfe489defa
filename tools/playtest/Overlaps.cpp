#include "playtest/Overlaps.h"

namespace Overlaps {

namespace {

/// Of a text's height, off each edge: a line's box holds room above and below its letters that may touch another's.
constexpr float TEXT_INSET = 0.18f;
/// Of the smaller panel's area: kerning and rounding aside, panels that touch only at their rims do not clash.
constexpr float PANEL_SHARE = 0.04f;
/// Of a subject's area that a part may hide: a corner of the hole under a button is play, most of it is not.
constexpr float SUBJECT_SHARE = 0.2f;
/// Of the screen's area: a part this large is a window or a dialogue box, and while one is up it is what the player
/// reads, over the shot.
constexpr float WINDOW_SHARE = 0.08f;
constexpr float DEPTH_SLACK = 0.001f;

float Area(Rect r) {
    return std::max(r.width, 0.0f) * std::max(r.height, 0.0f);
}

Rect Intersection(Rect a, Rect b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

bool Contains(Rect outer, Rect inner) {
    return Area(Intersection(outer, inner)) >= Area(inner) * 0.98f;
}

/// The letters' own box.
Rect Letters(const Part& part) {
    if (!part.text)
        return part.rect;
    const float inset = part.rect.height * TEXT_INSET;
    return {part.rect.x + inset / 2, part.rect.y + inset, part.rect.width - inset, part.rect.height - 2 * inset};
}

bool Within(const std::string& inner, const std::string& outer) {
    return inner.size() > outer.size() && inner.starts_with(outer) && inner[outer.size()] == '/';
}

/// One lies on or under the other.
bool Nested(const Part& a, const Part& b) {
    return a.path == b.path || Within(a.path, b.path) || Within(b.path, a.path);
}

std::string Up(const std::string& path, int levels) {
    std::string up = path;
    for (; levels > 0 && up.rfind('/') != std::string::npos; --levels)
        up.resize(up.rfind('/'));
    return up;
}

/// Pieces of one widget: a badge on a portrait's disc, a name plate on the rim of its box. Their common object is at
/// most two levels above either.
bool OneWidget(const Part& a, const Part& b) {
    for (const std::string& base : {Up(a.path, 1), Up(a.path, 2), Up(b.path, 1), Up(b.path, 2)})
        if ((a.path == base || Within(a.path, base)) && (b.path == base || Within(b.path, base)))
            return true;
    return false;
}

std::string Quoted(const Part& part) {
    return part.text ? "'" + part.label + "'" : part.label;
}

} // namespace

std::vector<std::string> Find(const std::vector<Part>& parts, const std::vector<Subject>& subjects, Rect screen) {
    std::vector<std::string> clashes;
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const Part &a = parts[i], &b = parts[j];
            if (Nested(a, b))
                continue;
            const Rect shared = Intersection(Letters(a), Letters(b));
            if (Area(shared) <= 0)
                continue;
            if (a.text && b.text) {
                clashes.push_back(fmt::format("{} and {} overlap", Quoted(a), Quoted(b)));
            } else if (a.text != b.text) {
                const Part &text = a.text ? a : b, &panel = a.text ? b : a;
                if (panel.depth < text.depth - DEPTH_SLACK)
                    clashes.push_back(fmt::format("{} covers {}", Quoted(panel), Quoted(text)));
            } else if (!a.text && !OneWidget(a, b) && !Contains(a.rect, b.rect) && !Contains(b.rect, a.rect) &&
                       Area(shared) > PANEL_SHARE * std::min(Area(a.rect), Area(b.rect))) {
                clashes.push_back(fmt::format("{} and {} overlap", Quoted(a), Quoted(b)));
            }
        }
    const bool windowUp =
        std::ranges::any_of(parts, [&](const Part& part) { return Area(part.rect) > WINDOW_SHARE * Area(screen); });
    for (const Subject& subject : windowUp ? std::vector<Subject>() : subjects)
        for (const Part& part : parts)
            if (Area(Intersection(Letters(part), subject.rect)) > SUBJECT_SHARE * Area(subject.rect))
                clashes.push_back(fmt::format("{} covers {}", Quoted(part), subject.name));
    return clashes;
}

} // namespace Overlaps
