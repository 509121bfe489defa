#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

/// The light and air of a place. The defaults are a clear day.
struct Atmosphere {
    Color ambientLight = Color::WHITE;     ///< Multiplies both sun and shade: darken it for dusk or night.
    Color sunColor{1.03f, 1.01f, 0.96f};   ///< Multiplies faces that the sun shines on.
    Color shadeColor{0.66f, 0.66f, 0.82f}; ///< Multiplies faces turned from the sun, and shadows.
    Vector2 sunAngles{49, 38};             ///< Degrees: its height, and the heading that it shines along from +z.
    bool sunShadows = true;
    Color skyColor{0.42f, 0.72f, 0.93f};
    Color fogColor{0.87f, 0.94f, 0.95f}; ///< Also the sky's colour at the horizon.
    bool fog = false;
    float fogStart = 50, fogEnd = 160; ///< Distances in front of the camera.
};

/// Gives its scene an atmosphere. Of several that are running, the newest holds.
class Environment final : public Component, public Atmosphere {
public:
    /// To read or change. In a scene with no `Environment`, changes last until the next scene.
    static Atmosphere& Current();
};
