/*
 * Chooses the groups to show from the current delivery when the scene starts.
 * `SetAsCurrentDelivery` stores another delivery and runs the same `Setup` again, so a switch
 * needs no reload.
 */
#include "core/deliveries/MultiLevelManager.h"

#include "core/deliveries/NuvDelivery.h"
#include "core/save/DataManager.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_RECORD(MultiLevelData, FIELDS(deliveryData, gameObjectHolder, sharedGameObjects));
REGISTER_COMPONENT(MultiLevelManager, FIELDS(levels), OPERATIONS(Setup));

void MultiLevelData::SetAsCurrentDelivery() const {
    Log::Info("Delivery Set");
    DataManager::SetCurrentDelivery(deliveryData);
    World::Find<MultiLevelManager>()->Setup(deliveryData);
}

void MultiLevelManager::OnStart() {
    Setup(DataManager::GetCurrentDeliveryData());
}

void MultiLevelManager::Setup(Ref<NuvDelivery> currentDelivery) {
    const bool hasOwnGroup = std::ranges::count(levels, currentDelivery, &MultiLevelData::deliveryData) > 0;
    // A delivery without a group of its own is replaced by null, which then matches the groups
    // whose `deliveryData` is empty.
    const Ref<NuvDelivery> shown = hasOwnGroup ? currentDelivery : nullptr;

    // All shared objects go off before any goes on. In a single pass, a hidden group later in the
    // list would switch off an object that the shown group had just switched on.
    for (const MultiLevelData& level : levels)
        for (const Ref<SceneObject> shared : level.sharedGameObjects)
            shared->SetActive(false);

    for (const MultiLevelData& level : levels) {
        if (level.gameObjectHolder)
            level.gameObjectHolder->SetActive(level.deliveryData == shown);
        if (level.deliveryData == shown)
            for (const Ref<SceneObject> shared : level.sharedGameObjects)
                shared->SetActive(true);
    }
}
