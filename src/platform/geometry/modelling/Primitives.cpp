/*
 * Builds solids by laying out cross-sections as rings of points, joining neighbours with Bridge
 * and closing the ends with Cap. Round shapes mostly go through Lathe, while Box and Slab go
 * through Prism. Extrusion stands a Slab upright, and Roof and Panel are extrusions in turn. The
 * order of points decides which way a face looks, so outlines are made anticlockwise before they
 * are bridged.
 */
#include "platform/geometry/modelling/Primitives.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

/// A cross-section. Seen from the next one, it runs the way that +x turns to +z.
using Section = std::vector<Vector3>;

/// Flat shapes are cheap, and are mostly seen large, in the interface.
constexpr int DISC_SIDES = 32;
constexpr int PANEL_CORNER_STEPS = 6;

// Swapping two axes is a reflection, so Solid::Append also reverses the triangles to keep them
// facing outwards.
const Matrix4 SWAP_Y_AND_Z(1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1);
const Matrix4 SWAP_X_AND_Z(0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1);

int SidesBySize(float radius) {
    return radius < 0.06f ? 5 : radius < 0.12f ? 6 : radius < 0.3f ? 8 : radius < 1 ? 10 : radius < 3 ? 12 : 16;
}

int Sides(float radius, const Finish& finish) {
    if (finish.sides > 0)
        return finish.sides;
    // An odd count would put two sides of the same colour next to each other where the rim closes,
    // so stripes raise 5 to 6. A count set in the finish is taken as it is.
    const int sides = SidesBySize(radius);
    return sides + (finish.stripes ? sides % 2 : 0);
}

bool IsWhole(const Finish& finish) {
    return finish.arc >= 360;
}

Vector2 Direction(float degrees) {
    return {std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)};
}

/// The corners of a round shape of radius 1, with both ends listed. A whole one has a flat side to the front.
Outline Rim(int sides, const Finish& finish) {
    const float arc = std::min(finish.arc, 360.0f);
    // Keeps the density of a full circle: 12 sides over an arc of 90 give 3 steps. An arc of 0
    // still gets one step, so the division below is sound.
    const int steps = std::max(1, CeilToInt(static_cast<float>(sides) * arc / 360));
    const float step = arc / static_cast<float>(steps);
    // Half a step past -90 degrees centres the last side on -90. With 8 sides the rim starts at
    // -67.5 and its last side runs from -112.5 to -67.5.
    const float start = IsWhole(finish) ? step / 2 - 90 : 0;
    Outline rim;
    // The remainder makes the last point of a whole rim exactly equal to the first, so rounding
    // leaves no crack at the seam.
    for (int i = 0; i <= steps; ++i)
        rim.push_back(Direction(start + step * static_cast<float>(IsWhole(finish) ? i % steps : i)));
    return rim;
}

Color SideColor(std::size_t side, const Finish& finish) {
    return side % 2 == 1 ? finish.stripes.value_or(finish.color) : finish.color;
}

/// The wall between two sections, whose first and last points are not joined.
void Bridge(Solid& solid, const Section& low, const Section& high, const Finish& finish) {
    // Both sections need the same number of points. A closed section repeats its first point at
    // the end, or its last wall would be left out.
    for (std::size_t i = 0; i + 1 < low.size(); ++i)
        solid.AddQuad(low[i], high[i], high[i + 1], low[i + 1], SideColor(i, finish));
}

/// Fills `outline`, whose points lie at `section`. Unflipped, the face points down for an outline in x and z.
void Cap(Solid& solid, const Outline& outline, const Section& section, bool flipped, Color color) {
    // The indices refer to `outline`, so `section` must list the same points in the same order.
    // Extra points at its end, such as the one AtHeight adds, do no harm.
    for (const auto [a, b, c] : Triangulate(outline))
        solid.AddTriangle(section[a], section[flipped ? c : b], section[flipped ? b : c], color);
}

Section AtHeight(const Outline& outline, float y) {
    Section section;
    for (const Vector2& point : outline)
        section.emplace_back(point.x, y, point.y);
    section.push_back(section.front());
    return section;
}

/// An upright wall round `side`, cut back to `end` at the top and the bottom.
Solid Prism(const Outline& side, const Outline& end, float height, float bevel, const Finish& finish) {
    // `side` and `end` must match point for point. A height of 2 with a bevel of 0.25 gives
    // sections at 0, 0.25, 1.75 and 2. Without a bevel the outer pairs coincide, and AddTriangle
    // drops the empty walls between them.
    const std::array sections{AtHeight(end, 0), AtHeight(side, bevel), AtHeight(side, height - bevel),
                              AtHeight(end, height)};
    Solid solid;
    for (std::size_t i = 0; i + 1 < sections.size(); ++i)
        Bridge(solid, sections[i], sections[i + 1], finish);
    Cap(solid, end, sections.front(), false, finish.color);
    Cap(solid, end, sections.back(), true, finish.color);
    return solid;
}

Solid Transformed(const Solid& solid, const Matrix4& matrix) {
    Solid result;
    result.Append(solid, matrix);
    return result;
}

/// Part of an ellipse about `centre`, as a profile for the lathe.
Outline Arc(Vector2 centre, Vector2 radii, float fromDegrees, float toDegrees, int steps) {
    constexpr float NEARLY_ZERO = 1e-6f;
    Outline arc;
    for (int i = 0; i <= steps; ++i) {
        Vector2 direction = Direction(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps)));
        // Turns rounding residue, such as the cosine of 90 degrees, into an exact 0. A dome's tip
        // then lies on the axis and not a hair to one side of it.
        direction *= glm::step(NEARLY_ZERO, glm::abs(direction));
        arc.push_back(centre + direction * radii);
    }
    return arc;
}

/// Closes the two cuts of a lathed shape that does not go all the way round.
void CapCuts(Solid& solid, const Outline& profile, const std::vector<Section>& sections, Color color) {
    // Each section gives one point to each cut, in the order of the profile, so the profile's
    // triangles fit both.
    Section first, last;
    for (const Section& section : sections) {
        first.push_back(section.front());
        last.push_back(section.back());
    }
    Cap(solid, profile, first, true, color);
    Cap(solid, profile, last, false, color);
}

/// The direction of a path at one of its points: halfway between the stretches on either side.
Vector3 Heading(const std::vector<Vector3>& path, std::size_t index) {
    // An end of the path has one stretch only; the zero on its other side leaves that stretch's
    // direction unchanged.
    const Vector3 before = index > 0 ? Normalized(path[index] - path[index - 1]) : Vec3::ZERO;
    const Vector3 after = index + 1 < path.size() ? Normalized(path[index + 1] - path[index]) : Vec3::ZERO;
    return Normalized(before + after);
}

} // namespace

Solid Primitives::Box(Vector3 size, const Finish& finish) {
    // More than half the smallest size would push the inner edges past each other.
    const float bevel = std::min(finish.bevel, std::min({size.x, size.y, size.z}) / 2);
    const float x = size.x / 2, z = size.z / 2, innerX = x - bevel, innerZ = z - bevel;
    const Outline side{{x, -innerZ}, {x, innerZ},   {innerX, z},   {-innerX, z},
                       {-x, innerZ}, {-x, -innerZ}, {-innerX, -z}, {innerX, -z}};
    // Clamping brings both points of a corner together: for a width and depth of 2 and a bevel of
    // 0.25, (1, 0.75) and (0.75, 1) both become (0.75, 0.75). The end is thus a plain rectangle
    // that still matches `side` point for point.
    Outline end;
    for (const Vector2& point : side)
        end.emplace_back(Clamp(point.x, -innerX, innerX), Clamp(point.y, -innerZ, innerZ));
    return Prism(side, end, size.y, bevel, finish);
}

Solid Primitives::Cylinder(float radius, float height, const Finish& finish) {
    const float bevel = std::min({finish.bevel, radius, height / 2});
    return Lathe({{radius - bevel, 0}, {radius, bevel}, {radius, height - bevel}, {radius - bevel, height}}, finish);
}

Solid Primitives::Ball(Vector3 radii, const Finish& finish) {
    Finish round = finish;
    // Sides are chosen here from the mean radius, because the lathe sees only a ball of radius 1
    // and would cut every size alike.
    round.sides = Sides((radii.x + radii.y + radii.z) / 3, finish);
    const Solid unit = Lathe(Arc({}, {1, 1}, -90, 90, round.sides / 2 + 1), round);
    return Transformed(unit, glm::scale(Matrix4(1), radii));
}

Solid Primitives::Dome(float radius, float height, const Finish& finish) {
    // The profile runs from the rim to the tip and is open, so Lathe adds the floor. With 12 sides
    // it has 12 / 4 + 1 = 4 steps.
    return Lathe(Arc({}, {radius, height}, 0, 90, Sides(radius, finish) / 4 + 1), finish);
}

Solid Primitives::Ring(float radius, float thickness, const Finish& finish) {
    const int steps = thickness < 0.06f ? 4 : 6;
    Outline profile = Arc({radius, 0}, {thickness, thickness}, 0, 360, steps);
    // Lathe compares the two ends exactly. Were they to differ by rounding, it would join the
    // profile to the axis and fill the hole.
    profile.back() = profile.front();
    return Lathe(profile, finish);
}

Solid Primitives::Lathe(Outline profile, const Finish& finish) {
    // An open profile is closed along the axis, which gives the solid its floor and top. Points
    // that repeat one already on the axis are removed by Anticlockwise.
    if (profile.front() != profile.back()) {
        profile.emplace_back(0, profile.back().y);
        profile.emplace_back(0, profile.front().y);
    }
    // Bridge faces outwards only for an anticlockwise profile. This also removes a repeated last
    // point, so the walls below can wrap round to the first section.
    profile = Anticlockwise(std::move(profile));
    const float widest = std::ranges::max(profile, {}, [](Vector2 point) { return point.x; }).x;
    const Outline rim = Rim(Sides(widest, finish), finish);

    std::vector<Section> sections;
    for (const Vector2& point : profile) {
        Section& section = sections.emplace_back();
        for (const Vector2& direction : rim)
            section.emplace_back(direction.x * point.x, point.y, direction.y * point.x);
    }
    Solid solid;
    for (std::size_t i = 0; i < sections.size(); ++i)
        Bridge(solid, sections[i], sections[(i + 1) % sections.size()], finish);
    if (!IsWhole(finish))
        CapCuts(solid, profile, sections, finish.color);
    return solid;
}

Solid Primitives::Roof(Vector3 size, float ridge, const Finish& finish) {
    const float half = size.z / 2;
    // The triangle is drawn in z and y, then its depth is turned to lie along x. For a depth of 2,
    // a ridge of 0 puts the top at z = 0 and a ridge of 1 puts it at z = 1, above the back edge.
    return Transformed(Extrusion({{-half, 0}, {half, 0}, {half * ridge, size.y}}, size.x, finish), SWAP_X_AND_Z);
}

Solid Primitives::Slab(const Outline& outline, float height, const Finish& finish) {
    // Inset moves edges to their left, which is inwards only when the outline is anticlockwise,
    // and it needs distinct neighbours to find an edge's direction.
    const Outline side = Anticlockwise(outline);
    const float bevel = std::min(finish.bevel, height / 2);
    return Prism(side, Inset(side, bevel), height, bevel, finish);
}

Solid Primitives::Extrusion(const Outline& outline, float depth, const Finish& finish) {
    Solid flat;
    if (depth > 0)
        flat = Slab(outline, depth, finish);
    else
        Cap(flat, outline, AtHeight(outline, 0), false, finish.color);
    // The shift applies before the swap: a depth of 4 moves from 0..4 to -2..2 in y, which then
    // becomes z. A single face that looked down now looks to the front.
    Solid upright = Transformed(flat, glm::translate(SWAP_Y_AND_Z, {0, -depth / 2, 0}));
    upright.MapFront();
    return upright;
}

Solid Primitives::Tube(float radius, const std::vector<Vector3>& path, const Finish& finish) {
    // A default finish keeps the rim whole whatever arc was asked for.
    const Outline rim = Rim(Sides(radius, finish), Finish());
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < path.size(); ++i)
        distances.push_back(distances.back() + Distance(path[i - 1], path[i]));

    // Each section is turned as little as possible from the one before, so the tube never twists.
    std::vector<Section> sections;
    Quaternion frame{};
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The frame's up axis is the previous heading, so this adds just the turn from that
        // heading to the next.
        frame = FromToRotation(frame * Vec3::UP, Heading(path, i)) * frame;
        // Width follows distance, not the number of points. With stretches of 1 and 3 and an end
        // scale of 0.5, the middle point is a quarter of the way along and gets 0.875 of the
        // radius.
        const float width = radius * Lerp(1, finish.endScale, InverseLerp(0, distances.back(), distances[i]));
        Section& section = sections.emplace_back();
        for (const Vector2& direction : rim)
            section.push_back(path[i] + frame * Vector3(direction.x, 0, direction.y) * width);
    }
    Solid solid;
    for (std::size_t i = 0; i + 1 < sections.size(); ++i)
        Bridge(solid, sections[i], sections[i + 1], finish);
    Cap(solid, rim, sections.front(), false, finish.color);
    Cap(solid, rim, sections.back(), true, finish.color);
    return solid;
}

Solid Primitives::Panel(Vector2 size, const Finish& finish) {
    const float radius = std::min({finish.cornerRadius, size.x / 2, size.y / 2});
    const int steps = finish.sides > 0 ? std::max(1, finish.sides / 4) : PANEL_CORNER_STEPS;
    Outline outline;
    for (const float start : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The sign picks the quadrant. A panel of 4 by 2 with a radius of 0.5 has its first centre
        // at (1.5, 0.5).
        const Vector2 centre = glm::sign(Direction(start + 45)) * (size / 2.0f - radius);
        std::ranges::copy(Arc(centre, {radius, radius}, start, start + 90, steps), std::back_inserter(outline));
    }
    // With no radius, all the points of a corner coincide; Anticlockwise reduces them to one.
    return Extrusion(Anticlockwise(std::move(outline)), 0, finish);
}

Solid Primitives::Disc(float radius, float innerRadius, const Finish& finish) {
    Section inner, outer;
    for (const Vector2& direction : Rim(finish.sides > 0 ? finish.sides : DISC_SIDES, finish)) {
        inner.emplace_back(direction * innerRadius, 0);
        outer.emplace_back(direction * radius, 0);
    }
    Solid solid;
    // Passing the outer rim as the lower section makes the face look to the front, as a panel's
    // does. With an inner radius of 0, one triangle of each quad has no area and is dropped.
    Bridge(solid, outer, inner, finish);
    solid.MapFront();
    return solid;
}
