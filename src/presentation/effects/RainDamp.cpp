/*
 * Ages a damp spot: each update lowers its alpha, enlarges it, and counts its life down until the
 * object is destroyed.
 */
#include "presentation/effects/RainDamp.h"

#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(RainDamp, FIELDS(lifetime, scale));

namespace {
constexpr float FADE_RATE = 0.01f, SPREAD_RATE = 0.5f; ///< Per second.
}

void RainDamp::OnStart() {
    _currentLife = lifetime;
    Owner().SetLocalScale(Owner().LocalScale() * scale);
}

void RainDamp::OnUpdate() {
    Material& material = *Get<Renderer>()->GetMaterial();
    const Color color = material.GetColor();
    // Over the default 3 seconds the alpha drops by only 0.03.
    material.SetColor(color.WithAlpha(color.a - FADE_RATE * Time::Delta()));
    // The growth compounds: 3 seconds make it about 4.5 times as large.
    Owner().SetLocalScale(Owner().LocalScale() * (1 + SPREAD_RATE * Time::Delta()));

    _currentLife -= Time::Delta();
    if (_currentLife < 0)
        Owner().Destroy();
}
