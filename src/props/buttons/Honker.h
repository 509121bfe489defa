#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

/// A toy that squashes and sounds when it is pressed.
class Honker final : public Component {
public:
    CueName soundName = "Pop";
    Vector3 squashRatio{1.2f, 0.8f, 1.2f};

    void Honk();
};
