/*
 * Two components move a texture's offset by a rate times the frame time. The first keeps the
 * running offset in its own field; the second reads it back from the material each frame.
 */
#include "presentation/movers/ScrollUVs.h"

#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ScrollUVs, FIELDS(uvAnimationRate, materialIndex, textureName, uvOffset));
REGISTER_COMPONENT(ScrollRawImage, FIELDS(offset));

void ScrollUVs::OnLateUpdate() {
    if (uvAnimationRate == Vector2())
        return;
    // Advanced even while the renderer is disabled, so the texture reappears where it would have
    // been by then.
    uvOffset += uvAnimationRate * Time::Delta();
    if (const Ref<Renderer> renderer = Get<Renderer>(); renderer->IsEnabled())
        renderer->GetMaterial(materialIndex)->SetTextureOffset(textureName, uvOffset);
}

void ScrollRawImage::OnUpdate() {
    static const PropertyId PICTURE = "_MainTex";
    Material& material = *Get<Renderer>()->GetMaterial();
    material.SetTextureOffset(PICTURE, material.GetTextureOffset(PICTURE) + offset * Time::Delta());
}
