/*
 * Starts the game either through the loader scene or directly at a named scene, and lists the
 * deliveries' scenes from the delivery data.
 */
#include "core/boot/Boot.h"

#include "core/deliveries/NuvDelivery.h"
#include "core/deliveries/NuvDeliveryEditor.h"
#include "core/save/DataManager.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "platform/scene/Scenes.h"

void Boot::StartGame() {
    // Or the cards would run as fast as the machine can.
    NuvOptionsMenu::RestoreSavedFrameRate();
    Scenes::Load("Loader");
}

bool Boot::StartAtScene(const std::string& scene) {
    // The test comes before the saves are loaded, so an unknown name leaves them untouched.
    if (!Scenes::Exists(scene))
        return false;
    DataManager::Initialize();
    // There is no early exit, so if two deliveries share the scene, the later one in the list
    // becomes current.
    for (const Ref<NuvDelivery> delivery : DataManager::GetDeliveryList())
        if (delivery->scene == scene)
            DataManager::SetCurrentDelivery(delivery);
    Scenes::Load(scene);
    return true;
}

std::vector<std::string> Boot::DeliveryScenes() {
    std::vector<std::string> scenes;
    for (const Ref<NuvDelivery> delivery : NuvDeliveryEditor::Load().deliveryList)
        if (!delivery->aside)
            scenes.push_back(delivery->scene);
    return scenes;
}
