#pragma once

#include "platform/scene/Component.h"

class Light;
class Renderer;

/// The visible shaft of a lamp. Its renderer shows only while the light shines, so a scene that switches the light
/// need not switch the shaft as well.
class LightBeam final : public Component {
public:
    Ref<Light> light; ///< None: the light on this object or the nearest one above it.

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Renderer> _renderer;
};
