/*
 * Picks a colour from a set, or a random hue, saturation and value where there is no set, and
 * writes it to a renderer's property block.
 */
#include "presentation/effects/RandomColor.h"

#include "platform/math/Random.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_ASSET(RandomColorSet, "colorsets", FIELDS(colors));
REGISTER_COMPONENT(RandomColor, FIELDS(colorSet, _renderer), OPERATIONS(AssignRandomColor));

namespace {

Color AnyColor() {
    // Drawn in statements of their own, since C++ leaves open the order in which a call's
    // arguments are evaluated.
    const float hue = Random::Value();
    const float saturation = Random::Value();
    return Color::FromHsv(hue, saturation, Random::Value());
}

} // namespace

Color RandomColorSet::GetColor() const {
    if (colors.empty()) {
        Log::Error("The colour set '{}' is empty", AssetName());
        return Color::WHITE;
    }
    return Random::Pick(colors);
}

void RandomColor::AssignRandomColor() {
    if (!_renderer)
        _renderer = Get<Renderer>();
    _renderer->PropertyBlock().SetColor(colorSet ? colorSet->GetColor() : AnyColor());
}
