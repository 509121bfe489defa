#pragma once

#include "platform/scene/Component.h"

#include <functional>

class ButtonDeluxe;
class Material;
class NuvInventoryItem;
class NuvItemUI;
class StyledText;

/// Tidy's shop for contractors. There is no way out but to buy `mustBuyToExit`, so no purchase is ever refused for want
/// of points. Nothing is saved: every visit starts afresh.
class NuvStore final : public Component {
public:
    std::vector<Ref<NuvInventoryItem>> items;
    std::vector<Ref<SceneObject>> itemPositions; ///< A slot for each item, in the space of the template's parent.
    Ref<SceneObject> itemTemplate;
    Ref<NuvInventoryItem> mustBuyToExit;

    Ref<SceneObject> storeHolder;
    Ref<SceneObject> storeLogo;
    Ref<SceneObject> storeBG;             ///< Its material takes "_Alpha", "_WiggleAmount" and "_WiggleOffset".
    Ref<SceneObject> barsTop, barsBottom; ///< They rest at their parents' origins.
    Ref<SceneObject> mainScreenHolder;
    Ref<ButtonDeluxe> doneButton;

    Ref<StyledText> pointsText;
    std::string pointsTextPrefix = "<w=wander>$";
    int pointsStart = 110;

    /// Opens the store. `onComplete` runs when the player leaves.
    void PlayStoreRoutine(std::function<void()> onComplete);
    void SetStore(bool state, bool animate);
    /// Whether the player is in the shop: from the first frame of its opening to the last of its closing.
    bool GetIsOpen() const;
    /// Closes it at once, and undoes every purchase.
    void ResetStore();

    void OnPressStoreItem(Ref<NuvItemUI> widget);
    void OnPressDoneButton();

    std::string GetBuyPopupDescription(const NuvInventoryItem& item) const;
    static std::string GetUnavailablePopupDescription(const NuvInventoryItem& item);

private:
    void OnCreate() override;
    void OnUpdate() override;
    Ref<Material> BGMaterial() const;
    void ShowPoints(int points, bool spending);

    Routine SetupItems();
    Routine OpenRoutine();
    Routine CloseRoutine();
    Routine FadeBG(float from, float to);
    Routine BuyItem(Ref<NuvItemUI> widget);

    std::vector<Ref<NuvItemUI>> itemUI;
    std::vector<Ref<SceneObject>> _itemSlots; ///< Each widget's place on the shelves.
    std::function<void()> _onCompleteStore;
    Vector3 storeLogoStartScale{}, mainScreenStartPos{};
    RoutineHandle _sequence, _purchase;
    int currentPoints = 0;
};
