#pragma once

#include "platform/scene/Component.h"

class Camera;

/// On a thing tagged "swapper": the camera that the HUD offers once it is swallowed.
class Swapper final : public Component {
public:
    Ref<Camera> goalCam;
};
