#pragma once

#include "platform/geometry/modelling/Outline.h"
#include "platform/geometry/modelling/Solid.h"

/// How a shape is coloured and how finely it is cut.
struct Finish {
    Color color;
    std::optional<Color> stripes; ///< For every second side of a round shape.
    int sides = 0;                ///< 0 to go by the shape's size.
    float arc = 360;              ///< Degrees.
    float bevel = 0;
    float cornerRadius = 0; ///< Of a panel.
    float endScale = 1;     ///< Of a tube's far end.
};

/// The shapes of docs/authoring/models.md, each about the origin given there.
namespace Primitives {

Solid Box(Vector3 size, const Finish& finish);
Solid Cylinder(float radius, float height, const Finish& finish);
Solid Ball(Vector3 radii, const Finish& finish);
Solid Dome(float radius, float height, const Finish& finish);
Solid Ring(float radius, float thickness, const Finish& finish);
/// The profile's points are radius and height. One that ends where it began is not capped.
Solid Lathe(Outline profile, const Finish& finish);

/// `ridge` runs from -1 (at the front) to 1 (at the back).
Solid Roof(Vector3 size, float ridge, const Finish& finish);
/// The outline's points are x and z.
Solid Slab(const Outline& outline, float height, const Finish& finish);
/// The outline's points are x and y. With no depth, it is one face.
Solid Extrusion(const Outline& outline, float depth, const Finish& finish);

Solid Tube(float radius, const std::vector<Vector3>& path, const Finish& finish);

Solid Panel(Vector2 size, const Finish& finish);
Solid Disc(float radius, float innerRadius, const Finish& finish);

} // namespace Primitives
