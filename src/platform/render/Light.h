#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

/// Shines along its object's +z. A directional light takes the place of the `Environment`'s sun. Spot and point lights
/// add to it, cast no shadows and cost time at every pixel that they may reach; a camera draws four at most.
class Light final : public Component {
public:
    enum class Type { Spot, Directional, Point };

    Type type = Type::Point;
    Color color = Color::WHITE;
    float intensity = 1;  ///< Times `color`; 0 switches the light off.
    float range = 10;     ///< Where a spot or point light has faded to nothing.
    float spotAngle = 30; ///< Degrees across the whole cone.
};
