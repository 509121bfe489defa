#pragma once

#include "platform/scene/Component.h"

/// Logs, every frame, whether the main camera sees its object. No shipped scene holds one.
class TestIfInCam final : public Component {
    void OnUpdate() override;
};
