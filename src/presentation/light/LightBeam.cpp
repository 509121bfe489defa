/*
 * Finds a light and a renderer at the start, then shows the renderer only while that light runs
 * with an intensity above 0.
 */
#include "presentation/light/LightBeam.h"

#include "platform/render/Light.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(LightBeam, FIELDS(light));

void LightBeam::OnStart() {
    if (!light)
        light = Owner().GetInParent<Light>();
    _renderer = Get<Renderer>();
    if (!light || !_renderer)
        Log::Warning("The beam {} needs a light above it and a renderer of its own.", Owner().Path());
}

// A beam whose light is gone is hidden.
void LightBeam::OnLateUpdate() {
    if (_renderer)
        _renderer->SetEnabled(light && light->IsRunning() && light->intensity > 0);
}
