#pragma once

#include "platform/scene/Component.h"

/// The root of the interface: it lasts for the run, far above every level.
class HUDManager final : public Component {
private:
    void OnCreate() override;
};

/// Marks the camera that draws the interface.
class HUDCamera final : public Component {
private:
    void OnStart() override;
};
