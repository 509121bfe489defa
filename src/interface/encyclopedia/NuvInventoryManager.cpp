/*
 * Runs the window that lists collected items, with a widget made once for each item of the
 * database. `_items` holds these widgets in database order, `_listed` those in the present queue,
 * and `selectedItemIndex` counts into the queue. Opening the window gathers the items, lists their
 * widgets and lays out the queue: the selected one is inspected, the others stand along two
 * splines. Input changes the index and lays out again. Springs, splines and queue are also moved
 * each frame, on unscaled time where they read the clock here.
 */
#include "interface/encyclopedia/NuvInventoryManager.h"

#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/deliveries/NuvDeliveryEditor.h"
#include "core/input/FGBindings.h"
#include "core/motion/VrinEasing.h"
#include "core/save/DataManager.h"
#include "core/services/NuvRumbleManager.h"
#include "interface/encyclopedia/NuvItemUI.h"
#include "interface/widgets/NuvHudStateButton.h"
#include "interface/widgets/NuvLocalizedText.h"
#include "platform/audio/Audio.h"
#include "platform/geometry/Spline.h"
#include "platform/input/Gestures.h"
#include "platform/math/Noise.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/text/StyledText.h"

REGISTER_COMPONENT(NuvInventoryManager,
                   FIELDS(itemDatabase, debugUseDebugOwnedItemsList, debugOwnedItemsList, inventoryWindow,
                          hudButtonHide, bgRenderers, uiItemTemplate, itemRotSpeed, itemsPerSpline, itemSplineLeft,
                          itemSplineRight, nodeNoiseSpeed, nodeNoiseAmount, holderPositionSpring, holderYLimits,
                          holderLimitDamp, inspectionWindow, inspectionTextName, inspectionTextDescription,
                          inspectionModelPosition, locationHolder, locationText, locationSpring, locationScrollButtons),
                   OPERATIONS(SetInventoryWindowAuto, HideInventoryWindow, ForceSetup, ForceSetupFromPauseMenu,
                              DebugSetupInventory, OnPressNavButton, OnPressLocationNavButton,
                              OnPressCloseInspectionWindow));

namespace {

using Tab = NuvHudStateButton::State;

constexpr float SCROLL_TO_ITEM_DELAY = 0.05f;
constexpr float SLIDE_TIME = 0.4f;
constexpr float QUIET_START = 2; ///< Game seconds in which selecting makes no sound.
constexpr Vector3 CLOSED_OFFSET{0, -14, 0};
constexpr Vector3 LOCATION_DROP{0, 5, 0};
constexpr Vector3 PARKING_OFFSET{0, 3, 0}; ///< Takes a widget out of sight, beyond a spline's end.
constexpr int FIRST_DELIVERY_WITH_JUMPS = 3;
// The sign is that of the movement on screen, not of the index: `OnPressNavButton` subtracts it,
// so `BACK` lowers the index by one and `FORWARD` raises it.
constexpr int BACK = 1, FORWARD = -1;

int LastCompletedDelivery() {
    return NuvDeliveryEditor::Load().GetIndexBefore(DataManager::GetCurrentDelivery());
}

int IndexOf(const std::vector<Ref<NuvItemUI>>& widgets, Ref<NuvItemUI> widget) {
    // Gives -1 for a widget that is not in the list, the null one included, as when nothing is
    // inspected.
    const auto found = std::ranges::find(widgets, widget);
    return found == widgets.end() ? -1 : static_cast<int>(found - widgets.begin());
}

/// An item that several deliveries share is filed under the first.
void AppendInventory(NuvInventoryManager::Items& items, Ref<NuvDelivery> delivery) {
    for (const Ref<NuvInventoryItem> item : delivery->inventory) {
        if (std::ranges::find(items, item) != items.end())
            continue;
        // This writes to the shared item, so each listing files it anew. An item of deliveries 1
        // and 2 belongs to 1 when both are listed, but to 2 when only 2 is.
        item->SetDelivery(delivery);
        items.push_back(item);
    }
}

void Show(StyledText& line, std::string text) {
    NuvLocalizedText::GetLocComponent(line).SetNewText(std::move(text));
}

} // namespace

void NuvInventoryManager::OnStart() {
    RM::nuvInventoryManager = this;
    // A scene load closes the window at once. Being forced, this leaves the saved encyclopedia
    // index alone.
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) { SetInventoryWindow(false, true, false); });
    locationSpring.TargetValue = locationSpring.CurrentPos = Vec3::ZERO;
    // Taken before the window first moves; the slides open and shut are both measured from it.
    _inventoryWindowStartPosition = inventoryWindow->Position();

    listHolder = World::Create("ListHolder", inventoryWindow);
    listHolder->SetPosition(inspectionModelPosition->Position());
    holderPositionSpring.CurrentPos = _listHolderStartPosition = listHolder->LocalPosition();
    // The rest positions are kept because `WobbleSplines` offsets from them each frame; offsetting
    // from the present position would let the nodes drift away.
    for (const Ref<Spline> spline : {itemSplineLeft, itemSplineRight})
        for (const Ref<SplineNode> node : spline->Nodes())
            splineNodes.push_back({node, node->Owner().LocalPosition()});

    SetInventoryWindow(false, true, false);
    CreateWidgets();
    StartRoutine(SetupSequence());
}

void NuvInventoryManager::CreateWidgets() {
    // An authored database wins. Otherwise it is gathered from the deliveries, and since
    // `AppendInventory` skips duplicates, an item shared by several gets one widget.
    if (itemDatabase.empty())
        for (const Ref<NuvDelivery> delivery : DataManager::GetDeliveryList())
            AppendInventory(itemDatabase, delivery);

    for (const Ref<NuvInventoryItem> item : itemDatabase) {
        SceneObject& widget = World::Instantiate(uiItemTemplate, listHolder);
        widget.SetName(item->itemName + " UI");
        _items.push_back(widget.Get<NuvItemUI>());
        _items.back()->SetItem(item);
    }
}

Routine NuvInventoryManager::SetupSequence() {
    co_await NextFrame();
    ForceSetup();
}

void NuvInventoryManager::DebugSetupInventory() {
    // Drops a setup that is still waiting for its frame, so that only the new one lists the items.
    StopRoutines("SetupSequence");
    StartRoutine(SetupSequence());
}

// Opening and closing

void NuvInventoryManager::SetInventoryWindow(bool show, bool force, bool fromPauseMenu) {
    locationSpring.TargetValue = show ? Vec3::ZERO : LOCATION_DROP;
    holderPositionSpring.TargetValue = _listHolderStartPosition;
    // A closing slide ends by deactivating the window, which must not happen to one that has just
    // been opened again.
    _menuEase.Stop();
    _ScrollToItemIndexRoutine.Stop();
    if (show)
        Open(fromPauseMenu);
    else
        Close(force);
    hudButtonHide->SetState(show ? Tab::Unread : Tab::Hidden, force);
    _inventoryActive = show;
}

void NuvInventoryManager::Open(bool fromPauseMenu) {
    Audio::Play("sfx_inventory_open");
    // Only a window that is fully away starts from below. One caught while sliding shut turns
    // round where it is.
    if (!inventoryWindow->IsActive())
        inventoryWindow->SetPosition(_inventoryWindowStartPosition + CLOSED_OFFSET);
    // Must come before the setup, which selects an item: `SetInspectionItem` advances the
    // achievement, and `SetLocation` plays its sound, only while the window is active.
    inventoryWindow->SetActive(true);
    _menuEase = VrinEasing::EasePositionTo(inventoryWindow, _inventoryWindowStartPosition, SLIDE_TIME,
                                           EaseType::EaseOutExpo, {}, true);
    if (fromPauseMenu)
        ForceSetupFromPauseMenu();
    else
        ForceSetup();
}

void NuvInventoryManager::Close(bool force) {
    // The saved index is the widget's place in `_items`, or -1 when nothing is inspected. Forced
    // closings, such as the one at start before there are widgets, would otherwise overwrite it.
    if (!force)
        DataManager::SetEncyclopediaIndex(GetGlobalIndexOfItemUI(_currentInspectionItemUI));
    if (force || !inventoryWindow->IsActive()) {
        // Nothing slides here; the window is put back at its open position, and `Open` lowers it
        // before the next slide.
        inventoryWindow->SetPosition(_inventoryWindowStartPosition);
        inventoryWindow->SetActive(false);
        return;
    }
    const auto deactivate = [window = inventoryWindow] { window->SetActive(false); };
    _menuEase = VrinEasing::EasePositionTo(inventoryWindow, _inventoryWindowStartPosition + CLOSED_OFFSET, SLIDE_TIME,
                                           EaseType::EaseOutExpo, deactivate, true);
}

void NuvInventoryManager::HideInventoryWindow() {
    // Changes the HUD tab only; the window and `_inventoryActive` stay as they are.
    hudButtonHide->SetState(Tab::Hidden, false);
}

// What is listed

void NuvInventoryManager::ForceSetup() {
    SetupInventory(DataManager::GetDeliveryList(), LastCompletedDelivery(), false);
}

void NuvInventoryManager::ForceSetupFromPauseMenu() {
    SetupInventory(DataManager::GetDeliveryList(), LastCompletedDelivery(), true);
}

void NuvInventoryManager::SetupInventory(const std::vector<Ref<NuvDelivery>>& newDeliveryList, int currentIndex,
                                         bool showAllCollected) {
    const bool complete = DataManager::GetGameComplete();
    Items items;
    // With a current index of 3, the pause menu lists the deliveries up to 3, or the whole list
    // once the game is complete. Otherwise only delivery 3 is listed.
    for (const Ref<NuvDelivery> delivery : newDeliveryList)
        if (showAllCollected ? complete || delivery->index <= currentIndex : delivery->index == currentIndex)
            AppendInventory(items, delivery);
    if (debugUseDebugOwnedItemsList)
        Log::Info("Using debug owned items list");
    ListItems(debugUseDebugOwnedItemsList ? debugOwnedItemsList : items);

    // A saved -1 becomes 0, and an index beyond a shorter list falls back to the last entry.
    // Outside the pause menu the selection keeps its former index, which `LayoutItems` checks.
    if (showAllCollected)
        selectedItemIndex = std::min(std::max(DataManager::GetEncyclopediaIndex(), 0), LastIndex());
    locationScrollButtons->SetActive(showAllCollected && (complete || currentIndex >= FIRST_DELIVERY_WITH_JUMPS));
    LayoutItems();
}

void NuvInventoryManager::ListItems(const Items& items) {
    // Widgets are reused between listings, so they are first hidden and then shown again if
    // listed.
    for (const Ref<NuvItemUI> widget : _items)
        widget->Owner().SetActive(false);
    // Lets go of the inspected widget before the queue is rebuilt, as it may not be in the new
    // one.
    SetInspectionWindow(false, {});
    Show(*inspectionTextName, "");
    Show(*inspectionTextDescription, "");

    _listed.clear();
    for (const Ref<NuvInventoryItem> item : items) {
        // An item without a widget, such as a debug item that the database lacks, is logged and
        // left out, so the queue can be shorter than `items`.
        if (const Ref<NuvItemUI> widget = GetItemUIFromDatabase(item)) {
            widget->SetDelivery(item->GetDelivery());
            widget->Owner().SetActive(true);
            _listed.push_back(widget);
        }
    }
}

Ref<NuvItemUI> NuvInventoryManager::GetItemUIFromDatabase(Ref<NuvInventoryItem> item) const {
    const auto found = std::ranges::find_if(_items, [&](Ref<NuvItemUI> widget) { return widget->item == item; });
    if (found != _items.end())
        return *found;
    Log::Error("Couldn't fricking find it: {}", item->itemName);
    return {};
}

int NuvInventoryManager::GetGlobalIndexOfItemUI(Ref<NuvItemUI> item) const {
    return IndexOf(_items, item);
}

// The queue

void NuvInventoryManager::LayoutItems() {
    // The index may be -1 or left over from a longer queue. Then nothing is selected, but the
    // widgets still get their places.
    if (selectedItemIndex >= 0 && selectedItemIndex <= LastIndex())
        OnSelectInventoryItem(_listed[selectedItemIndex]);
    UpdateItemUIPositionsOnSpline();
}

void NuvInventoryManager::UpdateItemUIPositionsOnSpline() {
    for (int i = 0; i <= LastIndex(); ++i) {
        NuvItemUI& widget = *_listed[i];
        // `PlaceInQueue` answers in world space, while the widgets hang under `listHolder`, which
        // has its own spring.
        widget.SetPosition(listHolder->InverseTransformPoint(PlaceInQueue(i - selectedItemIndex)), true);
        // The selected widget is left out, since `SetInspectionItem` has given it the opposite
        // look.
        if (i != selectedItemIndex) {
            widget.SetSilhouette(true, true);
            widget.SetBGSelected(false, true);
        }
    }
}

Vector3 NuvInventoryManager::PlaceInQueue(int stepsFromSelected) const {
    if (stepsFromSelected == 0)
        return inspectionModelPosition->Position();
    if (stepsFromSelected < -itemsPerSpline)
        return itemSplineLeft->PositionAt(0) + PARKING_OFFSET;
    if (stepsFromSelected > itemsPerSpline)
        return itemSplineRight->PositionAt(1) - PARKING_OFFSET;
    // With 4 items per spline, one step back gives -0.25 and so 0.75 along the left spline; one
    // step on gives 0.25 along the right. Four steps reach the outer ends, and a fifth is parked
    // beyond. With 0 items per spline the tests above catch each step but 0, so nothing is divided
    // by 0.
    const float along = static_cast<float>(stepsFromSelected) / static_cast<float>(itemsPerSpline);
    return along < 0 ? itemSplineLeft->PositionAt(1 + along) : itemSplineRight->PositionAt(along);
}

void NuvInventoryManager::OnUpdate() {
    // Comes before the test, so the springs go on settling while the window is away.
    UpdateSprings();
    if (!inventoryWindow->IsActive())
        return;
    UpdateItemUIPositionsOnSpline();
    WobbleSplines();
    // Past this point the window is open. While it slides shut it is still active, so the queue
    // keeps moving but input is no longer read.
    if (!_inventoryActive)
        return;

    _bgOffset += Time::UnscaledDelta();
    for (const Ref<Renderer> background : bgRenderers)
        background->GetMaterial()->SetFloat("_Offset", _bgOffset);
    ReadInput();
}

void NuvInventoryManager::UpdateSprings() {
    holderPositionSpring.Update();
    locationSpring.Update();
    float& height = holderPositionSpring.TargetValue.y;
    // Draws the target back towards its limits bit by bit instead of cutting it off. With a damp
    // of 5 and a frame of 0.02 seconds, a tenth of the overshoot goes each frame.
    height = Lerp(height, Clamp(height, holderYLimits.x, holderYLimits.y), holderLimitDamp * Time::UnscaledDelta());
    if (!inventoryWindow->IsActive())
        return;
    locationHolder->SetLocalPosition(locationSpring.CurrentPos);
    listHolder->SetLocalPosition(holderPositionSpring.CurrentPos);
}

void NuvInventoryManager::WobbleSplines() {
    const float time = Time::UnscaledNow() * nodeNoiseSpeed;
    float row = 0;
    for (const auto& [node, startPosition] : splineNodes) {
        // Taking off 0.5 centres the noise, so that nodes sway about their rest positions. The row
        // gives nodes different tracks through it, and a node whose `customValue` is 0 stays
        // still.
        const Vector3 noise{PerlinNoise(time, 100 * row) - 0.5f, PerlinNoise(time, 10 * row) - 0.5f, 0};
        node->Owner().SetLocalPosition(startPosition + noise * node->customValue * nodeNoiseAmount);
        ++row;
    }
}

// Stepping

void NuvInventoryManager::ReadInput() {
    if (const int step = _arrows.Update())
        OnPressNavButton(step < 0 ? BACK : FORWARD);
    if (RM::bindings->playerActions->TriggerLeft.WasPressed())
        OnPressLocationNavButton(BACK);
    else if (RM::bindings->playerActions->TriggerRight.WasPressed())
        OnPressLocationNavButton(FORWARD);
    ReadSwipe();
}

void NuvInventoryManager::ReadSwipe() {
    const std::optional<Swipe>& swipe = Gestures::CurrentSwipe();
    if (!swipe)
        return;
    // Each direction takes a quarter of the circle, so 200 degrees counts as leftwards and 90 is
    // ignored. A leftward swipe pulls the queue along and so steps forward.
    const bool leftwards = swipe->angle >= 135 && swipe->angle < 225;
    const bool rightwards = swipe->angle < 45 || swipe->angle >= 315;
    if (!leftwards && !rightwards)
        return;
    OnPressNavButton(leftwards ? FORWARD : BACK);
    _arrows.Reset();
    RM::nuvRumbleManager->Haptic_ButtonUp();
}

void NuvInventoryManager::OnPressItemUIButton(Ref<NuvItemUI> itemUI) {
    selectedItemIndex = IndexOf(_listed, itemUI);
    LayoutItems();
}

void NuvInventoryManager::OnPressNavButton(int direction) {
    // A running jump changes the index itself, so single steps wait until it is over.
    if (_ScrollToItemIndexRoutine || _listed.empty())
        return;
    const int next = ClampInt(selectedItemIndex - direction, 0, LastIndex());
    // At either end the clamp gives the same index, and no layout follows; it would select the
    // item again, with its sound and achievement.
    if (std::exchange(selectedItemIndex, next) != next)
        LayoutItems();
}

void NuvInventoryManager::OnPressLocationNavButton(int direction) {
    if (_listed.empty() || !_lastLocation)
        return;
    const auto deliveryIndex = [this](int i) {
        // An item filed under no delivery counts as part of the present location, so the search
        // passes over it.
        const Ref<NuvDelivery> delivery = _listed[i]->item->GetDelivery();
        return (delivery ? delivery : _lastLocation)->index;
    };
    // Searches inwards from the far end. In a queue of deliveries 1, 1, 2, 2, 3 with 2 shown,
    // `FORWARD` stops at index 4, the first item of 3, and `BACK` at index 1, the last item of 1.
    // This relies on the queue running in rising delivery order. Where no such delivery exists,
    // the goal is the end of the queue.
    int goal = direction < 0 ? 0 : LastIndex();
    if (direction < 0)
        while (goal < LastIndex() && deliveryIndex(goal) <= _lastLocation->index)
            ++goal;
    else
        while (goal > 0 && deliveryIndex(goal) >= _lastLocation->index)
            --goal;

    _ScrollToItemIndexRoutine.Stop();
    _ScrollToItemIndexRoutine = StartRoutine(ScrollToItemIndexRoutine(goal));
}

Routine NuvInventoryManager::ScrollToItemIndexRoutine(int goalIndex) {
    // Goes through the items one at a time, and each is fully selected on the way. The pause is in
    // real seconds, and closing the window ends the walk early.
    while (selectedItemIndex != goalIndex && _inventoryActive) {
        selectedItemIndex += goalIndex > selectedItemIndex ? 1 : -1;
        LayoutItems();
        co_await RealSeconds(SCROLL_TO_ITEM_DELAY);
    }
}

// The selected item

void NuvInventoryManager::OnSelectInventoryItem(Ref<NuvItemUI> itemUI) {
    // `SetInspectionItem` merely overwrites the current widget, so the former one has to be eased
    // back first.
    SetInspectionWindow(false, {});
    if (Time::Now() > QUIET_START)
        Audio::Play("sfx_inventory_item_select");
    SetInspectionWindow(true, itemUI);
}

void NuvInventoryManager::OnPressCloseInspectionWindow() {
    SetInspectionWindow(false, {});
}

void NuvInventoryManager::SetInspectionWindow(bool show, Ref<NuvItemUI> itemUI) {
    inspectionWindow->SetActive(true);
    if (show) {
        SetLocation(itemUI->item->GetDelivery());
        SetInspectionItem(itemUI);
    } else if (_currentInspectionItemUI) {
        // The reference is cleared in the same step, so closing twice eases the widget only once.
        std::exchange(_currentInspectionItemUI, {})->EaseModelScale(false);
    }
}

void NuvInventoryManager::SetInspectionItem(Ref<NuvItemUI> itemUI) {
    Show(*inspectionTextName, "<w=subtle>" + itemUI->item->GetLocalizedItemName());
    Show(*inspectionTextDescription, "<w=wander>" + itemUI->item->GetLocalizedItemDescription());
    _currentInspectionItemUI = itemUI;
    itemUI->EaseModelScale(true);
    itemUI->SetSilhouette(false, true);
    itemUI->SetBGSelected(true, true);
    // Only an entry that the player is shown counts: the ledger also lays itself out unseen, as the game starts.
    if (inventoryWindow->IsActive())
        itemUI->item->AdvanceAchievement();
}

void NuvInventoryManager::SetLocation(Ref<NuvDelivery> newLocation) {
    // An item without a delivery leaves the former place on display, and `_lastLocation` with it.
    if (!newLocation)
        return;
    // Even for the same place, since the language may have changed.
    locationText->SetColor(newLocation->deliveryColor);
    Show(*locationText, "<w=wander>" + newLocation->GetLocalizedCustomerLocation());
    // The exchange stands first so that the new place is remembered even while the window is away.
    // The sound and the drop below are only for a change of place that the player can see.
    if (std::exchange(_lastLocation, newLocation) == newLocation || !inventoryWindow->IsActive())
        return;
    Audio::Play("sfx_inventory_changelocation");
    // Only the present position is moved, to 5 units above the target, and the spring then brings
    // the sign down into place.
    locationSpring.CurrentPos = locationSpring.TargetValue + LOCATION_DROP;
}
