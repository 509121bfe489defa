#include "core/deliveries/NuvDeliveryEditor.h"

#include "core/deliveries/NuvDelivery.h"
#include "platform/content/Content.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(NuvDeliveryEditor, FIELDS(deliveryList));

const NuvDeliveryEditor& NuvDeliveryEditor::Load() {
    return *Content::Template("DeliveryEditor")->Get<NuvDeliveryEditor>();
}

std::map<std::string, int> NuvDeliveryEditor::GetDict() const {
    std::map<std::string, int> indexByScene;
    for (const Ref<NuvDelivery> delivery : deliveryList)
        indexByScene[delivery->scene] = delivery->index;
    return indexByScene;
}
