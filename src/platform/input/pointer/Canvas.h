#pragma once

#include "platform/scene/Component.h"

class Camera;

/// The root of a flat piece of interface in the world. The `PointerArea`s below it are seen through its camera.
class Canvas final : public Component {
public:
    Ref<Camera> eventCamera; ///< The main camera when empty.
};
