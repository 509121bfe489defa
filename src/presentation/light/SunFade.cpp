/*
 * Turns the sun's height into the alpha of this object's material on each physics step, and leaves
 * the material alone while the sun is at 4 or higher.
 */
#include "presentation/light/SunFade.h"

#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(SunFade, FIELDS(sun));

namespace {
// Heights of the sun.
constexpr float WATCHED_BELOW = 4, CLEAR_AT = 3, OPAQUE_AT = -11;
} // namespace

float SunFade::MapValue(float inValLow, float inValHigh, float outValLow, float outValHigh, float inVal) {
    return LerpUnclamped(outValLow, outValHigh, (inVal - inValLow) / (inValHigh - inValLow));
}

void SunFade::OnPhysicsStep() {
    const float height = sun->Position().y;
    if (height >= WATCHED_BELOW)
        return;
    // The ends are given as opaque first, so alpha grows as height falls: at -4 the fraction is 7
    // / 14, which gives 0.5.
    const float alpha = MapValue(OPAQUE_AT, CLEAR_AT, 1, 0, height);
    Log::Often("{}", alpha);
    SetAlpha(alpha);
}

void SunFade::SetAlpha(float alpha) {
    Material& material = *Get<Renderer>()->GetMaterial();
    material.SetColor(material.GetColor().WithAlpha(alpha));
}
