#pragma once

#include "platform/scene/Component.h"

/// The root of the interface: it lasts for the run, far above every level.
/// Screens are templates that cannot name its camera, so it lends that to the anchors below it.
class HUDManager final : public Component {
private:
    void OnCreate() override;
};

/// Marks the camera that draws the interface.
class HUDCamera final : public Component {
private:
    void OnStart() override;
};
