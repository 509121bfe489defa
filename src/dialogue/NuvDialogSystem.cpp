/*
 * Runs a conversation as a routine that walks through a block's items: it sets up the wait, enters
 * the item, then waits for a press or a timer. The end, a skip and a stop all go through
 * OnBlockComplete, which hides the box, lets the hole move again in a level that is being played,
 * and raises a count. Finish also runs the completion action, which StopBlock leaves out.
 */
#include "dialogue/NuvDialogSystem.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "core/level/LevelSettings.h"
#include "dialogue/box/NuvDialogBox.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "interface/store/NuvStore.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/text/StyledText.h"
#include "presentation/cutscenes/GameCutscene.h"

// It is there for whatever speaks as its scene starts.
REGISTER_COMPONENT(NuvDialogSystem, PRIORITY(-20), FIELDS(nextButton, debugDialogBox, testBlock),
                   OPERATIONS(StopBlock, TrySkipDialogBlock, TestBlock, OnNextInput, OnTextReadingStart,
                              OnTextReadingComplete, SetDialogBox));

namespace {

using Type = NuvDialogItem::Type;

bool IsLevelPlaying() {
    return RM::levelSettings && RM::levelSettings->GetIsPlaying();
}

/// A fault in one step is logged, and the conversation goes on: abandoning it would hold the hole for good.
void EnterSafely(const NuvDialogItem& item, Component& runner) {
    Guarded(runner, "a step of a conversation", [&] { item.Enter(); });
}

} // namespace

void NuvDialogSystem::OnStart() {
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) { StopBlock(); });
    RM::nuvDialogSystem = this;
    if (debugDialogBox)
        _currentDialogBox = debugDialogBox;
    nextButton->SetActive(false);
}

void NuvDialogSystem::OnUpdate() {
    if (DebugControls::Key(KeyCode::T))
        TrySkipDialogBlock();
}

// The old block is stopped before the new routine exists, as StopAllRoutines would end that one
// too.
void NuvDialogSystem::StartBlock(Ref<NuvDialogBlock> block, std::function<void()> onComplete) {
    GameCutscene::StopAllCutscenes();
    StopBlock();
    StartRoutine(PlayDialogBlock(block, std::move(onComplete)));
}

void NuvDialogSystem::StopBlock() {
    StopAllRoutines();
    OnBlockComplete();
}

void NuvDialogSystem::TrySkipDialogBlock() {
    if (!_activeBlock)
        return;
    // This needs the active block, which Finish clears.
    NuvDialogBlock::ForceSceneChangeRecursive(_activeBlock);
    Finish();
}

void NuvDialogSystem::TestBlock() {
    StartRoutine(PlayDialogBlock(testBlock, nullptr));
}

void NuvDialogSystem::OnNextInput() {
    if (_isTextReading)
        _currentDialogBox->dialogText->SpeedRead();
    else
        _isWaitingForInput = false;
}

// A timed item that is still counting shows no prompt, since a press wouldn't shorten it.
void NuvDialogSystem::OnTextReadingComplete() {
    _isTextReading = false;
    if (_waitTimer <= 0 && _currentDialogBox)
        _currentDialogBox->SetNextGraphic(true);
}

void NuvDialogSystem::OnBlockStart() {
    nextButton->SetActive(true);
}

void NuvDialogSystem::OnBlockComplete() {
    nextButton->SetActive(false);
    if (_currentDialogBox)
        _currentDialogBox->HideDialogBox();
    if (IsLevelPlaying()) {
        Log::Info("Reset Hole movement");
        RM::levelSettings->SetHoleMovement(true);
    }
    _activeBlock = nullptr;
    _currentCharacter = nullptr;
    ++_endedBlocks;
}

// The member is emptied first, so the action runs once at most, and a block that it starts can
// store its own.
void NuvDialogSystem::Finish() {
    // The action comes last, so that it may start another block.
    const std::function<void()> action = std::exchange(_currentOnCompleteAction, nullptr);
    StopBlock();
    if (action)
        action();
}

// A null block plays as an empty one: its end comes at once, and with it the completion action.
void NuvDialogSystem::Begin(Ref<NuvDialogBlock> block) {
    if (IsLevelPlaying())
        RM::levelSettings->SetHoleMovement(false);
    _activeBlock = block;
    OnBlockStart();
    _waitTimer = 0;
    _isWaitingForInput = _manualCameraControl = false;
    if (block)
        block->ApplySpecialCases(false);
}

// Runs before the item is entered, so that a read-out which ends during that already finds the
// right timer. A line with waitForInput and a waitTime of 3 ignores the 3.
void NuvDialogSystem::PrepareWait(NuvDialogItem& item) {
    switch (item.type) {
    case Type::Dialog:
        _isWaitingForInput = item.waitForInput;
        _waitTimer = item.waitForInput ? 0 : item.waitTime;
        break;
    case Type::CameraControl: _manualCameraControl = true; [[fallthrough]];
    case Type::LookAction: _waitTimer = item.waitTime; break;
    case Type::CameraControlEnd: _manualCameraControl = false; break;
    // The item gets a copy of the completion action, because StopBlock would drop it if the item
    // starts another block.
    case Type::BlockChain: item.onCompleteAction = _currentOnCompleteAction; break;
    case Type::Fade: _waitTimer = item.fadeIn ? 0 : item.fadeTime; break;
    default: break;
    }
}

// A scene event may have opened the shop; the conversation takes up again once the player has left it, and meanwhile
// a press anywhere is the shop's, not the conversation's.
Routine NuvDialogSystem::WaitForStore() {
    if (!RM::nuvStore || !RM::nuvStore->GetIsOpen())
        co_return;
    nextButton->SetActive(false);
    while (RM::nuvStore && RM::nuvStore->GetIsOpen())
        co_await NextFrame();
    nextButton->SetActive(true);
}

Routine NuvDialogSystem::PlayDialogBlock(Ref<NuvDialogBlock> block, std::function<void()> onComplete) {
    const int endedBefore = _endedBlocks;
    _currentOnCompleteAction = std::move(onComplete);
    Begin(block);

    // The routine has its own list, so PrepareWait can write an action into an item without
    // changing the block.
    std::vector<NuvDialogItem> items;
    if (block)
        items = block->GetProcessedItems();
    for (NuvDialogItem& item : items) {
        PrepareWait(item);
        if (item.type == Type::RefreshActors)
            co_await NextFrame();
        EnterSafely(item, *this);
        // If the count was 4 and the item started another block, it is now 5, and the timer, the
        // speaker and the completion action belong to that block. This routine must leave them
        // alone.
        if (_endedBlocks != endedBefore)
            co_return;

        // An item with neither kind of wait passes straight on, so several can run in one frame.
        while (_isWaitingForInput || _waitTimer > 0) {
            _waitTimer -= Time::Delta();
            co_await NextFrame();
        }
        if (item.type == Type::SceneEvent)
            co_await WaitForStore();
        if (item.type == Type::CameraControl && item.endCamControlAutomatically)
            _manualCameraControl = false;
        // PrepareWait leaves the timer alone for some types, and this item's speaker must not
        // carry over to the next.
        _waitTimer = 0;
        _currentCharacter = nullptr;
    }
    Log::Info("Reached end of block");
    Finish();
}
