/*
 * Steps a spring each update and uses its value to blend two colours into the renderer's material.
 */
#include "presentation/light/IndicatorLight.h"

#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(IndicatorLight, FIELDS(colorA, colorB, colorSpring, colorName, update),
                   OPERATIONS(SetTargetColor, SetCurrentColor));

void IndicatorLight::OnStart() {
    _mat = Get<Renderer>()->GetMaterial();
}

void IndicatorLight::OnUpdate() {
    // The spring stands still as well, so the glide goes on from where it stopped once `update` is
    // on again.
    if (!update)
        return;
    colorSpring.Update();
    // A material without that property is tinted by its main colour.
    _mat->SetColor(_mat->HasProperty(colorName) ? colorName : "_Color", Lerp(colorA, colorB, colorSpring.CurrentValue));
}
