#pragma once

#include "platform/scene/Component.h"

class Node;
class Reader;

/// The point that a shot's camera looks at: arcs and paths turn towards it, and the depth of field focuses on it.
/// Content that gives `targetPos` and a `dist` places the object that far back from the point, along its own turn.
class CamLookTarget final : public Component {
public:
    float dist = 0;          ///< Above 0, the point is kept this far straight ahead.
    Vector3 targetPos{};     ///< In the world.
    float apertureValue = 0; ///< 0..1, from the least blur to the most.

    Vector3 GetTarget() const;

    void Read(const Node& node, Reader& reader);
};
