#pragma once

#include "platform/scene/Component.h"

class Camera;
class NuvDelivery;
class Renderer;
class Texture;

/// A little photo studio, out of sight, that makes a delivery's thumbnail from the things in its inventory.
/// Its object is active only while it takes a picture.
class DeliveryPostcard final : public Component {
public:
    Ref<Camera> camera;                  ///< Disabled, with a target texture.
    std::vector<Ref<SceneObject>> marks; ///< Where things stand, and at what scale. The last item takes the first.
    std::vector<Ref<Renderer>> tinted;   ///< Take the delivery's colour.

    /// Every call draws over the same texture.
    Ref<Texture> Photograph(const NuvDelivery& delivery);
};
