/*
 * Chooses the conversation that the hub plays before a delivery, or goes straight to the
 * delivery's scene when there is none. CurrentDelivery turns the saved or debug index into an
 * entry of the delivery list, and GetCurrentBlock picks the block, letting overrides go first.
 * OnStart only applies that block's special cases; PlayCurrentDeliveryMessage has to be called to
 * start it. In debug mode, panels name the current message and can reload the hub at another
 * delivery.
 */
#include "interface/hub/NuvUndergroundManager.h"

#include "core/Globals.h"
#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/deliveries/NuvDeliveryEditor.h"
#include "core/flow/SceneManager.h"
#include "core/save/DataManager.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/box/NuvDialogBox.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "platform/panels/Panel.h"
#include "platform/render/Screen.h"
#include "platform/scene/Register.h"

// After the level's settings, whose location card a conversation may cancel.
REGISTER_COMPONENT(NuvUndergroundManager, PRIORITY(20), FIELDS(useDebugIndex, debugIndex, useDebugBlock, debugBlock),
                   OPERATIONS(SetCurrentBlockOverride, PlayCurrentDeliveryMessage, TrySkipScene));

namespace {

constexpr Vector2 LABEL_SIZE{200, 30};
constexpr float LIST_WIDTH = 300;

const std::vector<Ref<NuvDelivery>>& Deliveries() {
    return NuvDeliveryEditor::Load().deliveryList;
}

Vector2 ScreenSize() {
    return Vector2(Screen::Width(), Screen::Height());
}

std::string MessageName(const NuvDelivery& delivery, const char* otherwise) {
    return delivery.messageBeforePlay ? delivery.messageBeforePlay->blockName : otherwise;
}

void ReloadHubAt(Ref<NuvDelivery> delivery) {
    // Set before the reload, because the hub reads the current delivery from here when it starts
    // again. With `useDebugIndex` on, the debug index still wins.
    DataManager::SetCurrentDelivery(delivery);
    RM::nuvDialogSystem->StopBlock();
    RM::nuvDialogSystem->GetCurrentDialogBox()->HideDialogBox();
    RM::sceneManager->Play("underground");
}

} // namespace

void NuvUndergroundManager::OnStart() {
    Log::Info("Current delivery: {}", DataManager::GetCurrentDelivery());
    if (const Ref<NuvDialogBlock> block = GetCurrentBlock())
        block->ApplySpecialCases(true);
}

Ref<NuvDelivery> NuvUndergroundManager::CurrentDelivery() {
    if (Deliveries().empty())
        return {};
    const int last = static_cast<int>(Deliveries().size()) - 1;
    // Clamped, so that an index beyond the list stays on its last entry: with five deliveries, 7
    // becomes 4 and -1 becomes 0.
    currentIndex = ClampInt(useDebugIndex ? debugIndex : DataManager::GetCurrentDelivery(), 0, last);
    return Deliveries()[currentIndex];
}

// An override set at run time beats the debug block, which beats the delivery's own message. The
// result is null if the delivery has no message or the list is empty.
Ref<NuvDialogBlock> NuvUndergroundManager::GetCurrentBlock() {
    const Ref<NuvDelivery> delivery = CurrentDelivery();
    if (_currentBlockOverride)
        return _currentBlockOverride;
    if (useDebugBlock && debugBlock)
        return debugBlock;
    return delivery ? delivery->messageBeforePlay : nullptr;
}

void NuvUndergroundManager::SetCurrentBlockOverride(Ref<NuvDialogBlock> newBlock) {
    Log::Info("Setting block override");
    _currentBlockOverride = newBlock;
}

void NuvUndergroundManager::PlayCurrentDeliveryMessage() {
    StartRoutine(PlayMessageRoutine());
}

Routine NuvUndergroundManager::PlayMessageRoutine() {
    // The block is looked up after this frame's wait, so an override set just after the call still
    // counts.
    co_await NextFrame();
    if (const Ref<NuvDialogBlock> block = GetCurrentBlock())
        RM::nuvDialogSystem->StartBlock(block);
    else
        RM::sceneManager->Play(CurrentDelivery()->scene);
}

void NuvUndergroundManager::TrySkipScene() {
    Log::Info("Skipping this scene");
    RM::nuvDialogSystem->TrySkipDialogBlock();
}

void NuvUndergroundManager::OnPanels() {
    if (!Globals::debugMode)
        return;
    DrawCurrentMessage();
    DrawMessageList();
}

void NuvUndergroundManager::DrawCurrentMessage() {
    // This also refreshes `currentIndex`, which the label prints. The name shown is the delivery's
    // own message, even while an override or debug block would play instead.
    const Ref<NuvDelivery> delivery = CurrentDelivery();
    if (!delivery)
        return;
    // On a 1920 by 1080 screen the label starts at 1720, 1050, and so ends exactly at the screen's
    // edges.
    const Vector2 corner = ScreenSize() - LABEL_SIZE;
    Panel::LabelAt(
        {corner.x, corner.y, LABEL_SIZE.x, LABEL_SIZE.y},
        fmt::format("[ {} ] {}: {}", currentIndex, delivery->scene, MessageName(*delivery, "NO MESSAGE ASSIGNED")));
}

void NuvUndergroundManager::DrawMessageList() {
    const Vector2 screen = ScreenSize();
    // The area lasts as long as this object, so the early return below closes it too.
    const Panel::Scope area = Panel::Area({screen.x - LIST_WIDTH, 0, LIST_WIDTH, screen.y});
    Panel::Label("underground Dialog Options");
    if (Panel::Button(_showDebugOptions ? "Hide available dialogs" : "Show available dialogs"))
        _showDebugOptions = !_showDebugOptions;
    if (!_showDebugOptions)
        return;

    // No conversation comes before the first delivery.
    for (std::size_t i = 1; i < Deliveries().size(); ++i) {
        const Ref<NuvDelivery> delivery = Deliveries()[i];
        if (Panel::Button(fmt::format("{}. {} [{} ]", i, MessageName(*delivery, ""), delivery->scene)))
            ReloadHubAt(delivery);
    }
}
