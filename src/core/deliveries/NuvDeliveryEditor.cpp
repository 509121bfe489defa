#include "core/deliveries/NuvDeliveryEditor.h"

#include "core/deliveries/NuvDelivery.h"
#include "platform/content/Content.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(NuvDeliveryEditor, FIELDS(deliveryList));

const NuvDeliveryEditor& NuvDeliveryEditor::Load() {
    const Ref<SceneObject> holder = Content::Template("DeliveryEditor");
    const Ref<NuvDeliveryEditor> editor = holder ? holder->Get<NuvDeliveryEditor>() : nullptr;
    if (!editor)
        throw ContentError("content/templates/DeliveryEditor.yaml:1: the list of deliveries could not be loaded");
    return *editor;
}

std::map<std::string, int> NuvDeliveryEditor::GetDict() const {
    std::map<std::string, int> indexByScene;
    for (const Ref<NuvDelivery> delivery : deliveryList)
        indexByScene[delivery->scene] = delivery->index;
    return indexByScene;
}
