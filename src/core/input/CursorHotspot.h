#pragma once

#include "platform/scene/Component.h"

enum class CursorType { Normal, Action, Camera, Key, Hole, Hidden };

/// The look that the gamepad cursor takes over this object's collider.
class CursorHotspot final : public Component {
public:
    CursorType type = CursorType::Normal;
};
