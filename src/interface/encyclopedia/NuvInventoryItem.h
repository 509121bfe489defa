#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Math.h"

class Node;
class NuvDelivery;
class Reader;
class SceneObject;

/// A thing that the encyclopedia shows and the store can sell, from `content/items/` (docs/authoring/deliveries.md).
class NuvInventoryItem final : public Asset {
public:
    enum class StoreItemState { NA, Available, Unavailable, Owned };

    /// What it looks like, in place of `prop`. It is centred and fitted to one unit, whatever its size in a level.
    std::string model;
    Ref<SceneObject> prop;     ///< A template of models only, which is shown at its own size.
    float propScaleFactor = 1; ///< The prop's local scale in the item window.
    Vector3 propCenterOffset{};

    std::string itemName = "Item name"; ///< Shown when there is no term.
    std::string itemNameID;             ///< A term under "Inventory/". Unless a name is given, the item's own name.
    std::string itemDescription = "Item Description";
    std::string itemDescriptionID; ///< Likewise, followed by "_desc".

    int storeItemPrice = 0;
    StoreItemState storeState = StoreItemState::NA;
    std::string achievementID; ///< Advanced whenever the item is inspected or bought.

    std::string GetLocalizedItemName() const;
    std::string GetLocalizedItemDescription() const;
    bool HasLocalizedItemName() const { return !itemNameID.empty(); }
    bool HasLocalizedItemDescription() const { return !itemDescriptionID.empty(); }
    bool IsItemLocalized() const { return HasLocalizedItemName() && HasLocalizedItemDescription(); }
    bool IsItemNotLocalized() const { return !IsItemLocalized(); }
    static std::string GetLocalizedString(std::string_view id);

    /// Where the encyclopedia last found it.
    Ref<NuvDelivery> GetDelivery() const { return _delivery; }
    void SetDelivery(Ref<NuvDelivery> d) { _delivery = d; }

    /// Makes what it looks like, at the origin of `parent`.
    SceneObject& CreateProp(SceneObject& parent) const;
    void AdvanceAchievement() const;

    void Read(const Node& node, Reader& reader);

private:
    Ref<NuvDelivery> _delivery;
};
