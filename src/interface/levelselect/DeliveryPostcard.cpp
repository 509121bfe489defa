/*
 * Takes the whole picture within one call: it wakes the studio, dresses it, renders one frame by
 * hand and clears it again.
 */
#include "interface/levelselect/DeliveryPostcard.h"

#include "core/deliveries/NuvDelivery.h"
#include "core/util/Extensions.h"
#include "interface/encyclopedia/NuvInventoryItem.h"
#include "platform/render/Camera.h"
#include "platform/render/materials/Texture.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(DeliveryPostcard, FIELDS(camera, marks, tinted));

namespace {

SceneObject& StandOn(SceneObject& mark, const NuvInventoryItem& item) {
    SceneObject& prop = item.CreateProp(mark);
    Extensions::SetLayer(prop, mark.Layer(), true);
    // Starting at the mark's height means a prop is only ever raised: with the mark at 1 and its
    // lowest bound at 0.6, it goes up by 0.4.
    float foot = mark.Position().y;
    for (const Ref<Renderer> renderer : prop.GetAllInChildren<Renderer>())
        foot = std::min(foot, renderer->WorldBounds().Min().y);
    prop.Translate(Vec3::UP * (mark.Position().y - foot));
    return prop;
}

} // namespace

Ref<Texture> DeliveryPostcard::Photograph(const NuvDelivery& delivery) {
    Owner().SetActive(true);
    for (const Ref<Renderer> renderer : tinted)
        renderer->GetMaterial()->SetColor(delivery.deliveryColor);

    std::vector<Ref<SceneObject>> props;
    const std::size_t count = delivery.inventory.size();
    // With 5 items and 3 marks this takes items 4, 3 and 2. The shorter length bounds the loop, so
    // the unsigned index cannot wrap.
    for (std::size_t i = 0; i < std::min(count, marks.size()); ++i)
        props.emplace_back(StandOn(*marks[i], *delivery.inventory[count - 1 - i]));
    camera->Render();

    for (const Ref<SceneObject> prop : props)
        prop->DestroyImmediately();
    Owner().SetActive(false);
    return camera->targetTexture;
}
