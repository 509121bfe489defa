#pragma once

#include "platform/scene/Component.h"

/// The point that a shot's camera looks at: arcs and paths turn towards it, and the depth of field focuses on it.
class CamLookTarget final : public Component {
public:
    float dist = 0;          ///< Above 0, the point is kept this far straight ahead.
    Vector3 targetPos{};     ///< In the world.
    float apertureValue = 0; ///< 0..1, from the least blur to the most.

    Vector3 GetTarget() const;
};
