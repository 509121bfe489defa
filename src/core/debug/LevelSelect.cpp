/*
 * Pairs pictures with scenes by position and loads the scene whose picture is pressed. Nothing is
 * drawn until `KickOffGUI` has set the ready flag.
 */
#include "core/debug/LevelSelect.h"

#include "core/deliveries/NuvDelivery.h"
#include "core/deliveries/NuvDeliveryEditor.h"
#include "platform/panels/Panel.h"
#include "platform/render/Screen.h"
#include "platform/render/materials/Texture.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"

REGISTER_COMPONENT(LevelSelect, FIELDS(images, scenes, xCount, margin, GUIReady), OPERATIONS(KickOffGUI));

void LevelSelect::OnCreate() {
    // One filled list is enough to keep both as they are, so the deliveries never mix with entries
    // set by hand.
    if (!scenes.empty() || !images.empty())
        return;
    for (const Ref<NuvDelivery> delivery : NuvDeliveryEditor::Load().deliveryList) {
        scenes.push_back(delivery->scene);
        images.push_back(delivery->levelThumbnail);
    }
}

void LevelSelect::OnPanels() {
    constexpr int PICTURE_SIZE = 256;
    if (!GUIReady)
        return;
    const Vector2 corner(margin, margin), size(xCount * PICTURE_SIZE, Screen::Height() - margin - PICTURE_SIZE);
    const Panel::Scope area = Panel::Area({corner.x, corner.y, size.x, size.y});
    // `picked` starts at -1 on each pass, so no choice is carried over. `at` throws if a picture
    // has no scene at its position.
    if (int picked = -1; Panel::SelectionGrid(picked, images, xCount))
        Scenes::Load(scenes.at(static_cast<std::size_t>(picked)));
}
