/*
 * Registers the delivery's fields for reading, and answers the questions whose result depends on
 * the mode or the language. Both display names go through `PlaceName`, which uses the plain name
 * it is given when the term yields an empty text.
 */
#include "core/deliveries/NuvDelivery.h"

#include "core/Globals.h"
#include "core/util/Utils.h"
#include "dialogue/script/NuvDialogActor.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "interface/encyclopedia/NuvInventoryItem.h"
#include "platform/render/materials/Texture.h"
#include "platform/scene/Register.h"

REGISTER_ASSET(NuvDelivery, "deliveries",
               FIELDS(customerLocation, customerLocationID, levelSelectID, appearInLevelSelect, completesGame, aside,
                      actor, holeCharacter, permitsLaunch, cardActionID, deliveryColor, customerFallingPrefab,
                      levelThumbnail, scene, index, inventory, messageBeforePlay, earnsRaccoonXP, nextScene,
                      festivalOverride, nextSceneOnFestivalOverride, richPresenceSetting));

namespace {

std::string PlaceName(const std::string& id, const std::string& plainName) {
    const std::string name = Utils::GetLoc("Levels/" + id);
    return name.empty() ? plainName : name;
}

} // namespace

const std::string& NuvDelivery::GetNextScene() const {
    // Both conditions must hold for the override: outside festival mode `festivalOverride` has no
    // effect.
    return Globals::festivalMode && festivalOverride ? nextSceneOnFestivalOverride : nextScene;
}

std::string NuvDelivery::GetLocalizedCustomerLocation() const {
    return PlaceName(customerLocationID, customerLocation);
}

std::string NuvDelivery::GetLocalizedLevelSelectName() const {
    // Without a term of its own the level select shows the location's name. With one that has no
    // text, the term itself appears, not the location.
    return levelSelectID.empty() ? GetLocalizedCustomerLocation() : PlaceName(levelSelectID, levelSelectID);
}
