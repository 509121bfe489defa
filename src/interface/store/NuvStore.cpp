/*
 * Runs an in-game store: it fills the shelves with item widgets, plays the opening and closing,
 * and takes purchases. PlayStoreRoutine opens the store with a callback; a press on an available
 * item brings up a popup whose buy action starts BuyItem, and the done button runs the callback
 * and closes the store. An animated opening begins with ResetStore, so points start afresh.
 * `_sequence` holds the opening or closing and `_purchase` the running point count, so that each
 * can be stopped by itself.
 */
#include "interface/store/NuvStore.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "core/util/Utils.h"
#include "interface/encyclopedia/NuvItemUI.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/windows/NuvPopup.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/text/ReplaceAll.h"
#include "platform/text/StyledText.h"

REGISTER_COMPONENT(NuvStore,
                   FIELDS(items, itemPositions, itemTemplate, mustBuyToExit, storeHolder, storeLogo, storeBG, barsTop,
                          barsBottom, mainScreenHolder, doneButton, pointsText, pointsTextPrefix, pointsStart),
                   OPERATIONS(ResetStore, OnPressDoneButton));

namespace {

using State = NuvInventoryItem::StoreItemState;

constexpr float BG_FADE_TIME = 1;
constexpr float WIGGLE_SPEED = 0.005f;
constexpr float LOGO_IN_TIME = 0.5f, LOGO_HOLD_TIME = 1, LOGO_OUT_TIME = 0.2f;
constexpr float SCREEN_IN_TIME = 1, SCREEN_OUT_TIME = 0.2f;
constexpr float BARS_IN_TIME = 2, BARS_OUT_TIME = 0.5f;
constexpr float COUNT_DELAY = 0.1f, COUNT_INTERVAL = 0.03f, COUNT_LINGER = 0.5f;
constexpr Vector3 SCREEN_LIFT{0, 10, 0};
constexpr Vector3 BAR_SLIDE{15, 0, 0};

/// The term's text, with its "{0}" and "{1}" filled in.
std::string Filled(std::string_view term, const std::string& first, const std::string& second = "") {
    std::string text = Utils::GetLoc(term);
    ReplaceAll(text, "{0}", first);
    ReplaceAll(text, "{1}", second);
    return text;
}

void LogCancelled() {
    Log::Info("Cancelled");
}

} // namespace

void NuvStore::OnCreate() {
    RM::nuvStore = this;
    // Taken before any ease moves these objects, since OpenRoutine eases back to these values.
    storeLogoStartScale = storeLogo->LocalScale();
    mainScreenStartPos = mainScreenHolder->LocalPosition();
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) {
        // ResetStore leaves `_sequence` alone because OpenRoutine calls it from within that
        // sequence, so a scene load has to stop it here first.
        _sequence.Stop();
        ResetStore();
    });
    StartRoutine(SetupItems());
    ResetStore();
}

Routine NuvStore::SetupItems() {
    if (items.size() > itemPositions.size())
        Log::Error("{}: the store has {} goods but {} places on its shelves; the rest are not shown", Owner().Path(),
                   items.size(), itemPositions.size());
    for (std::size_t i = 0; i < std::min(items.size(), itemPositions.size()); ++i) {
        // Spreads the work out, with at most one widget made per frame.
        co_await NextFrame();
        if (!items[i] || !itemPositions[i]) {
            Log::Error("{}: the store's goods or places have a gap at {}", Owner().Path(), i);
            continue;
        }
        const Ref<NuvItemUI> widget = World::Instantiate(itemTemplate, itemTemplate->Parent()).Get<NuvItemUI>();
        if (!widget) {
            Log::Error("{}: the store's item template has no NuvItemUI", Owner().Path());
            break;
        }
        widget->Owner().SetName(items[i]->itemName + " UI");
        widget->SetItem(items[i]);
        widget->SetPosition(itemPositions[i]->LocalPosition(), false);
        // Both lists grow together, so an index means the same widget and place even after a gap:
        // with three items and a gap at 1, index 1 holds item 2.
        itemUI.push_back(widget);
        _itemSlots.push_back(itemPositions[i]);
    }
    itemTemplate->SetActive(false);
}

void NuvStore::ResetStore() {
    // A count still running would go on writing its old total over the reset points.
    _purchase.Stop();
    currentPoints = pointsStart;
    ShowPoints(currentPoints, false);
    for (const Ref<NuvItemUI> widget : itemUI)
        widget->ResetStoreState();
    SetStore(false, false);
}

void NuvStore::OnUpdate() {
    if (!storeBG->IsActive())
        return;
    BGMaterial()->SetFloat("_WiggleOffset", Time::Now() * WIGGLE_SPEED);
    for (std::size_t i = 0; i < itemUI.size(); ++i)
        if (itemUI[i] && _itemSlots[i])
            itemUI[i]->SetPosition(_itemSlots[i]->LocalPosition(), true);
}

Ref<Material> NuvStore::BGMaterial() const {
    return storeBG->Get<Renderer>()->GetMaterial();
}

// Opening and closing

bool NuvStore::GetIsOpen() const {
    return storeHolder && storeHolder->IsActive();
}

void NuvStore::PlayStoreRoutine(std::function<void()> onComplete) {
    _onCompleteStore = std::move(onComplete);
    SetStore(true, true);
}

void NuvStore::OnPressDoneButton() {
    // The callback runs at the press, before the closing animation, and is kept until the next
    // PlayStoreRoutine replaces it.
    if (_onCompleteStore)
        _onCompleteStore();
    Log::Info("DOne");
    SetStore(false, true);
}

// The animated path only starts a routine. CloseRoutine ends by calling the direct path, which
// does the actual hiding.
void NuvStore::SetStore(bool state, bool animate) {
    if (animate) {
        _sequence = StartRoutine(state ? OpenRoutine() : CloseRoutine());
        return;
    }
    for (const Ref<SceneObject> part : {storeHolder, storeBG, mainScreenHolder})
        part->SetActive(state);
    doneButton->SetButtonActive(state, false);
    for (const Ref<SceneObject> bar : {barsTop, barsBottom}) {
        bar->SetActive(true);
        if (state)
            bar->SetLocalPosition(Vec3::ZERO);
    }
}

Routine NuvStore::OpenRoutine() {
    using namespace VrinEasing;
    // The reset leaves the bars switched on, so they are switched off below until the main screen
    // comes, after 1 s of fade and 1 s of hold. It also leaves the done button inactive; BuyItem
    // brings it back once `mustBuyToExit` is bought.
    ResetStore();
    Audio::Play("sfx_store_sting_enter");
    barsTop->SetActive(false);
    barsBottom->SetActive(false);
    for (const Ref<SceneObject> part : {storeHolder, storeLogo, storeBG})
        part->SetActive(true);
    EaseLocalScale(storeLogo, Vec3::ZERO, storeLogoStartScale, LOGO_IN_TIME, EaseType::EaseOutElastic);
    co_await FadeBG(0, 1);
    co_await Seconds(LOGO_HOLD_TIME);

    for (const Ref<SceneObject> part : {mainScreenHolder, barsTop, barsBottom})
        part->SetActive(true);
    EaseLocalScaleTo(storeLogo, Vec3::UP, LOGO_OUT_TIME, EaseType::EaseOutExpo);
    EaseLocalPosition(mainScreenHolder, mainScreenStartPos + SCREEN_LIFT, mainScreenStartPos, SCREEN_IN_TIME,
                      EaseType::EaseOutExpo);
    EaseLocalPosition(barsTop, BAR_SLIDE, Vec3::ZERO, BARS_IN_TIME, EaseType::EaseOutExpo);
    EaseLocalPosition(barsBottom, -BAR_SLIDE, Vec3::ZERO, BARS_IN_TIME, EaseType::EaseOutExpo);
}

Routine NuvStore::CloseRoutine() {
    using VrinEasing::EaseLocalPositionTo;
    Audio::Play("sfx_store_sting_exit");
    doneButton->SetButtonActive(false, true);
    EaseLocalPositionTo(barsTop, BAR_SLIDE, BARS_OUT_TIME, EaseType::EaseOutExpo);
    EaseLocalPositionTo(barsBottom, -BAR_SLIDE, BARS_OUT_TIME, EaseType::EaseOutExpo);
    EaseLocalPositionTo(mainScreenHolder, mainScreenHolder->LocalPosition() + SCREEN_LIFT, SCREEN_OUT_TIME,
                        EaseType::EaseInBack);
    // The one-second fade outlasts the moves above, of 0.5 s and 0.2 s, so they are over before
    // the parts are hidden.
    co_await FadeBG(1, 0);
    SetStore(false, false);
}

Routine NuvStore::FadeBG(float from, float to) {
    for (float clock = 0; clock < BG_FADE_TIME;) {
        // The clamp makes the last step evaluate the curve at exactly 1: a clock of 0.98 s plus a
        // frame of 0.05 s becomes 1 s. No assignment is needed after the loop.
        clock = std::min(clock + Time::Delta(), BG_FADE_TIME);
        const float amount = VrinEasing::EaseOutExpo(from, to, clock / BG_FADE_TIME);
        BGMaterial()->SetFloat("_Alpha", amount);
        BGMaterial()->SetFloat("_WiggleAmount", amount);
        co_await NextFrame();
    }
}

// Buying

void NuvStore::OnPressStoreItem(Ref<NuvItemUI> widget) {
    const NuvInventoryItem& item = *widget->item;
    if (widget->GetStoreItemStateOverride() == State::Owned)
        return;
    if (item.storeState == State::Available) {
        const auto buy = [self = Ref(this), widget] {
            // Ending an earlier count loses no points: BuyItem takes the full price from
            // `currentPoints` before its first wait, and only the display lags behind.
            self->_purchase.Stop();
            self->_purchase = self->StartRoutine(self->BuyItem(widget));
        };
        RM::nuvpopup->StartPopup(Filled("Menus/STORE_BUYMESSAGE", item.GetLocalizedItemName()),
                                 GetBuyPopupDescription(item), "Menus/STORE_BUY", "Menus/CANCEL", buy, LogCancelled);
    } else if (item.storeState == State::Unavailable) {
        RM::nuvpopup->StartPopup("Menus/STORE_UNAVAILABLE", GetUnavailablePopupDescription(item), "Menus/CANCEL",
                                 LogCancelled);
    }
}

std::string NuvStore::GetBuyPopupDescription(const NuvInventoryItem& item) const {
    // A preview only: with 100 points and a price of 30 it fills in "$70", and `currentPoints`
    // stays as it is.
    return Filled("Menus/STORE_MONEYREMAININGMESSAGE", fmt::format("${}", currentPoints - item.storeItemPrice),
                  item.GetLocalizedItemName());
}

std::string NuvStore::GetUnavailablePopupDescription(const NuvInventoryItem& item) {
    return Filled("Menus/STORE_LEVELMESSAGE", item.GetLocalizedItemName());
}

Routine NuvStore::BuyItem(Ref<NuvItemUI> widget) {
    // Marked before the first wait, so the widget already counts as owned while the points run
    // down.
    widget->SetNewStoreItemState(State::Owned);
    if (widget->item == mustBuyToExit) {
        Log::Info("Showing exit button!");
        doneButton->SetButtonActive(true, true);
    }
    widget->item->AdvanceAchievement();
    Audio::Play("Item Buy");
    // `shown` keeps the old total for the display while `currentPoints` drops at once. From 100
    // with a price of 30, the loop makes 30 steps of 0.03 s, about 0.9 s in all; a price of 0
    // skips it.
    int shown = currentPoints;
    currentPoints -= widget->item->storeItemPrice;
    co_await Seconds(COUNT_DELAY);

    while (shown > currentPoints) {
        Audio::Play("Spend Point");
        ShowPoints(--shown, true);
        co_await Seconds(COUNT_INTERVAL);
    }
    co_await Seconds(COUNT_LINGER);
    ShowPoints(currentPoints, false);
}

void NuvStore::ShowPoints(int points, bool spending) {
    // The red tag is left open because the number is the last thing in the text.
    pointsText->SetText(fmt::format("{}{}{}", pointsTextPrefix, spending ? "<c=red>" : "", points));
}
