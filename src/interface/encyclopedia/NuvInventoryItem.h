#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Math.h"

class NuvDelivery;
class SceneObject;

/// A thing that the encyclopedia shows and the store can sell.
class NuvInventoryItem final : public Asset {
public:
    enum class StoreItemState { NA, Available, Unavailable, Owned };

    std::string itemName = "Item name"; ///< Used when there is no term.
    std::string itemNameID;             ///< A term under "Inventory/".
    std::string itemDescription = "Item Description";
    std::string itemDescriptionID;
    Ref<SceneObject> prop; ///< A template that is a model only.
    float propScaleFactor = 1;
    Vector3 propCenterOffset{};
    int storeItemPrice = 0;
    StoreItemState storeState = StoreItemState::NA;
    std::string achievementID;  ///< Advanced when the item is inspected or bought.
    Ref<NuvDelivery> _delivery; ///< Where the encyclopedia last found it.
};
