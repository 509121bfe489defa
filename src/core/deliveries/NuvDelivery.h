#pragma once

#include "core/services/NuvRichPresence.h"
#include "interface/hud/NuvGameUI.h"
#include "platform/content/Asset.h"
#include "platform/math/Color.h"

#include <vector>

class NuvDialogActor;
class NuvDialogBlock;
class NuvInventoryItem;
class SceneObject;
class Texture;

/// The record of one level, from `content/deliveries/`. The template "DeliveryEditor" lists them in story order, and
/// fills in the fields that follow from the order as it reads the list.
class NuvDelivery final : public Asset {
public:
    std::string customerLocation = "Location"; ///< The place's plain name, for developers.
    std::string customerLocationID;            ///< Its term, after "Levels/".
    std::string levelSelectID;                 ///< Another term for the level select, if any.
    bool appearInLevelSelect = true;
    bool completesGame = false; ///< From the list: the last delivery.
    /// Reached from another delivery rather than by the story, as a lost fight leads to its game over. It keeps the
    /// `nextScene` written in its file, stays out of the level select and has no lead-in; completing it puts the save
    /// back on the delivery whose scene that is.
    bool aside = false;
    Ref<NuvDialogActor> actor; ///< The customer.
    NuvGameUI::Character holeCharacter = NuvGameUI::Character::Raccoon;
    bool permitsLaunch = false;
    /// The term, after "Menus/", of what pressing on the order's card does, if not sending the hole ("to start the
    /// drone"). The whole sentences, for languages whose verb comes last, add "_COMBINED_" and `TOUCH`, `PC`,
    /// `GAMEPAD` or `KEYBOARD`.
    std::string cardActionID;
    Color deliveryColor = Color::WHITE;
    Ref<SceneObject> customerFallingPrefab; ///< A template of models only.
    Ref<Texture> levelThumbnail;
    std::string scene;
    int index = 0; ///< From the list: its position.
    std::vector<Ref<NuvInventoryItem>> inventory;
    /// From the list: the hub block named after the delivery before. If set, Continue leads to the hub first.
    Ref<NuvDialogBlock> messageBeforePlay;
    bool earnsRaccoonXP = false;
    std::string nextScene; ///< From the list: "results", or the credits after the last.
    bool festivalOverride = false;
    std::string nextSceneOnFestivalOverride;
    NuvRichPresence::Setting richPresenceSetting = NuvRichPresence::Setting::None;

    const std::string& GetNextScene() const;
    std::string GetLocalizedCustomerLocation() const;
    std::string GetLocalizedLevelSelectName() const;
};
