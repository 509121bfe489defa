/*
 * Remembers each material's colour at the start, then repaints it every frame from that colour and
 * the current wetness, so the darkening never accumulates. `AddWet` raises the wetness and holds
 * off drying for one update.
 */
#include "props/water/WetBehavior.h"

#include "platform/render/materials/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(WetBehavior, FIELDS(satLevel, satSpeed, drying), OPERATIONS(AddWet));

namespace {
constexpr Color SOAKED_DARKENING{0.2f, 0.25f, 0.15f, 0};
constexpr float DRYING_SPEED = 0.25f;
} // namespace

void WetBehavior::OnStart() {
    for (const Ref<MeshRenderer> renderer : Owner().GetAllInChildren<MeshRenderer>())
        for (const Ref<Material> material : renderer->GetMaterials())
            pieces.push_back({material, material->GetColor()});
}

void WetBehavior::AddWet() {
    if (satLevel < 1)
        satLevel += satSpeed * Time::Delta();
    drying = false;
}

void WetBehavior::OnUpdate() {
    // `AddWet` clears the flag and the next update sets it again, so the level falls only in
    // updates that no water came before.
    if (drying && satLevel > 0)
        satLevel -= DRYING_SPEED * Time::Delta();
    else
        drying = true;

    // A level that has stepped past either end leaves the last colour in place.
    if (satLevel < 0 || satLevel > 1)
        return;
    // At a level of 0.5, red loses 0.1, green 0.125 and blue 0.075, while alpha is unchanged.
    for (const WetPiece& piece : pieces)
        if (piece.material)
            piece.material->SetColor(piece.startColor - SOAKED_DARKENING * satLevel);
}
