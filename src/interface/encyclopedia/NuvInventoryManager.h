#pragma once

#include "core/motion/SpringVector3.h"
#include "interface/widgets/ArrowRepeat.h"
#include "platform/scene/Component.h"

class NuvDelivery;
class NuvHudStateButton;
class NuvInventoryItem;
class NuvItemUI;
class Renderer;
class Spline;
class SplineNode;
class StyledText;

/// The encyclopedia of swallowed objects: Nell's ledger. The selected item stands large in the middle, and its
/// neighbours queue along a spline on either side. It runs on unscaled time, since the game is paused behind it.
class NuvInventoryManager final : public Component {
public:
    using Items = std::vector<Ref<NuvInventoryItem>>;

    /// All that can be shown, in delivery order. Left empty, it is gathered from the deliveries.
    Items itemDatabase;
    bool debugUseDebugOwnedItemsList = false;
    Items debugOwnedItemsList;

    Ref<SceneObject> inventoryWindow;
    Ref<NuvHudStateButton> hudButtonHide;
    std::vector<Ref<Renderer>> bgRenderers; ///< Scrolled by "_Offset".

    // The queue
    Ref<SceneObject> uiItemTemplate;
    float itemRotSpeed = 2; ///< Degrees a second, in the store too.
    int itemsPerSpline = 4;
    Ref<Spline> itemSplineLeft, itemSplineRight; ///< Towards the middle, and away from it.
    float nodeNoiseSpeed = 1;                    ///< Times the clock that drives the nodes' wobble noise.
    float nodeNoiseAmount = 1;                   ///< Times each node's custom value.
    SpringVector3 holderPositionSpring;
    Vector2 holderYLimits{};   ///< The lowest and highest local height of the whole queue.
    float holderLimitDamp = 3; ///< Share of the way back inside `holderYLimits`, per second.

    // The selected item
    Ref<SceneObject> inspectionWindow;
    Ref<StyledText> inspectionTextName, inspectionTextDescription;
    Ref<SceneObject> inspectionModelPosition;
    Ref<SceneObject> locationHolder; ///< Rests at its parent's origin.
    Ref<StyledText> locationText;
    SpringVector3 locationSpring;
    Ref<SceneObject> locationScrollButtons;

    /// From the pause menu it lists everything so far, and otherwise only the delivery just completed.
    /// A forced close is immediate, and does not save the place.
    void SetInventoryWindow(bool show, bool force, bool fromPauseMenu);
    void SetInventoryWindowAuto(bool show) { SetInventoryWindow(show, false, false); }
    /// Only takes the closing tab away.
    void HideInventoryWindow();
    bool GetIsInventoryActive() const { return _inventoryActive; }

    void ForceSetup();
    void ForceSetupFromPauseMenu();
    void SetupInventory(const std::vector<Ref<NuvDelivery>>& newDeliveryList, int currentIndex, bool showAllCollected);
    void DebugSetupInventory();
    void ResetSelectedItemIndex() { selectedItemIndex = 0; }

    void OnPressItemUIButton(Ref<NuvItemUI> itemUI);
    /// A direction of 1 goes back, and -1 forward: by an item, or by a delivery.
    void OnPressNavButton(int direction);
    void OnPressLocationNavButton(int direction);
    void OnPressCloseInspectionWindow();

    Ref<NuvItemUI> GetItemUIFromDatabase(Ref<NuvInventoryItem> item) const;
    /// Its place in `itemDatabase`, or -1.
    int GetGlobalIndexOfItemUI(Ref<NuvItemUI> item) const;

private:
    struct WobblingNode {
        Ref<SplineNode> node;
        Vector3 startPosition;
    };

    void OnStart() override;
    void OnUpdate() override;
    void CreateWidgets();
    Routine SetupSequence();
    void Open(bool fromPauseMenu);
    void Close(bool force);

    void ListItems(const Items& items);
    int LastIndex() const { return static_cast<int>(_listed.size()) - 1; }
    void LayoutItems();
    void UpdateItemUIPositionsOnSpline();
    Vector3 PlaceInQueue(int stepsFromSelected) const;
    void UpdateSprings();
    void WobbleSplines();
    void ReadInput();
    void ReadSwipe();
    Routine ScrollToItemIndexRoutine(int goalIndex);

    void OnSelectInventoryItem(Ref<NuvItemUI> itemUI);
    void SetInspectionWindow(bool show, Ref<NuvItemUI> itemUI);
    void SetInspectionItem(Ref<NuvItemUI> itemUI);
    void SetLocation(Ref<NuvDelivery> newLocation);

    std::vector<Ref<NuvItemUI>> _items;  ///< One for each entry of `itemDatabase`.
    std::vector<Ref<NuvItemUI>> _listed; ///< Those of this opening.
    int selectedItemIndex = 0;           ///< Into `_listed`; it may lie outside.
    Ref<NuvItemUI> _currentInspectionItemUI;
    Ref<NuvDelivery> _lastLocation;
    Ref<SceneObject> listHolder;
    std::vector<WobblingNode> splineNodes;
    Vector3 _inventoryWindowStartPosition{}, _listHolderStartPosition{};
    ArrowRepeat _arrows;
    RoutineHandle _ScrollToItemIndexRoutine, _menuEase;
    float _bgOffset = 0;
    bool _inventoryActive = false;
};
