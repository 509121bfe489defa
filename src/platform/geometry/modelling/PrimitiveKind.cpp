/*
 * Maps each shape word of a model line to a row that checks its sizes and builds its solid. A
 * caller finds the row with Find, passes the numbers to `accepts`, and calls `make` only if they
 * were accepted. That order matters because the `make` functions index into the sizes without
 * checking how many there are.
 */
#include "platform/geometry/modelling/PrimitiveKind.h"

namespace {

using Sizes = PrimitiveKind::Sizes;

/// Accepts any of these numbers of sizes, none of them negative.
template <std::size_t... counts>
bool Takes(Sizes sizes) {
    // The count is tested first, so the minimum is not taken of an empty span. Takes<1, 3> lets
    // through one or three sizes and refuses two.
    return ((sizes.size() == counts) || ...) && std::ranges::min(sizes) >= 0;
}

/// Accepts `leading` sizes, then at least `least` points of `width` numbers each.
template <std::size_t leading, std::size_t width, std::size_t least>
bool TakesPoints(Sizes sizes) {
    // The first test keeps the unsigned subtraction from wrapping and `sizes[0]` within range. For
    // TakesPoints<1, 2, 3>, seven numbers pass, while eight leave 7 % 2 = 1 and fail. Coordinates
    // may be negative; the leading size may not.
    return sizes.size() >= leading + width * least && (sizes.size() - leading) % width == 0 &&
           (leading == 0 || sizes[0] >= 0);
}

Vector3 Triple(Sizes sizes) {
    // One number serves for all three axes: `box 2` is a cube with sides of 2.
    return sizes.size() == 1 ? Vector3(sizes[0]) : Vector3(sizes[0], sizes[1], sizes[2]);
}

Outline Pairs(Sizes sizes) {
    Outline points;
    // An odd count would read past the end; TakesPoints has ruled that out.
    for (std::size_t i = 0; i < sizes.size(); i += 2)
        points.emplace_back(sizes[i], sizes[i + 1]);
    return points;
}

std::vector<Vector3> Triples(Sizes sizes) {
    std::vector<Vector3> points;
    for (std::size_t i = 0; i < sizes.size(); i += 3)
        points.push_back(Triple(sizes.subspan(i, 3)));
    return points;
}

using namespace Primitives;

// clang-format off
constexpr PrimitiveKind KINDS[] = {
    {"box", "w h d", Takes<1, 3>, [](Sizes s, const Finish& f) { return Box(Triple(s), f); }},
    {"cyl", "radius h", Takes<2>, [](Sizes s, const Finish& f) { return Cylinder(s[0], s[1], f); }},
    {"cone", "radius h", Takes<2>, [](Sizes s, const Finish& f) { return Lathe({{s[0], 0}, {0, s[1]}}, f); }},
    {"dome", "radius [h]", Takes<1, 2>, [](Sizes s, const Finish& f) { return Dome(s[0], s.back(), f); }},
    {"roof", "w h d", Takes<3>, [](Sizes s, const Finish& f) { return Roof(Triple(s), 0, f); }},
    {"wedge", "w h d", Takes<3>, [](Sizes s, const Finish& f) { return Roof(Triple(s), 1, f); }},
    {"ball", "radius, or rx ry rz", Takes<1, 3>, [](Sizes s, const Finish& f) { return Ball(Triple(s), f); }},
    {"ring", "radius thickness", Takes<2>, [](Sizes s, const Finish& f) { return Ring(s[0], s[1], f); }},
    {"lathe", "r y, r y, ...", TakesPoints<0, 2, 2>, [](Sizes s, const Finish& f) { return Lathe(Pairs(s), f); }},
    {"extrude", "depth, x y, x y, x y, ...", TakesPoints<1, 2, 3>,
     [](Sizes s, const Finish& f) { return Extrusion(Pairs(s.subspan(1)), s[0], f); }},
    {"slab", "h, x z, x z, x z, ...", TakesPoints<1, 2, 3>,
     [](Sizes s, const Finish& f) { return Slab(Pairs(s.subspan(1)), s[0], f); }},
    {"tube", "radius, x y z, x y z, ...", TakesPoints<1, 3, 2>,
     [](Sizes s, const Finish& f) { return Tube(s[0], Triples(s.subspan(1)), f); }, true},
    {"panel", "w h", Takes<2>, [](Sizes s, const Finish& f) { return Panel({s[0], s[1]}, f); }},
    {"disc", "radius [inner]", Takes<1, 2>,
     [](Sizes s, const Finish& f) { return Disc(s[0], s.size() > 1 ? s[1] : 0, f); }},
};
// clang-format on

} // namespace

const PrimitiveKind* PrimitiveKind::Find(std::string_view name) {
    // The rows are static, so the pointer stays valid and is not the caller's to free.
    const auto kind = std::ranges::find(KINDS, name, &PrimitiveKind::name);
    return kind == std::end(KINDS) ? nullptr : kind;
}
