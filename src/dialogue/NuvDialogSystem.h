#pragma once

#include "platform/scene/Component.h"

#include <functional>

class NuvDialogBlock;
class NuvDialogBox;
class NuvDialogCharacter;
struct NuvDialogItem;

/// Plays one conversation at a time. It lives with the HUD; any scene load ends the conversation.
class NuvDialogSystem final : public Component {
public:
    Ref<SceneObject> nextButton;      ///< Shown while a block runs.
    Ref<NuvDialogBox> debugDialogBox; ///< The box in use from the start.
    Ref<NuvDialogBlock> testBlock;

    /// Stops cutscenes, and the running block without its completion action.
    void StartBlock(Ref<NuvDialogBlock> block, std::function<void()> onComplete = nullptr);
    /// Without the completion action.
    void StopBlock();
    /// Carries out the block's lasting effects and its completion action.
    void TrySkipDialogBlock();
    void TestBlock();

    // Wired in the HUD

    /// Hurries the read-out, or moves on once that has ended.
    void OnNextInput();
    void OnTextReadingStart() { _isTextReading = true; }
    void OnTextReadingComplete();

    bool GetIsDialogSystemRunning() const { return bool(_activeBlock); }
    bool GetIsTextReading() const { return _isTextReading; }
    bool GetIsUsingManualCameraControl() const { return _manualCameraControl; }
    Ref<NuvDialogBox> GetCurrentDialogBox() const { return _currentDialogBox; }
    void SetDialogBox(Ref<NuvDialogBox> box) { _currentDialogBox = box; }
    /// Whoever speaks the current item, if anyone.
    Ref<NuvDialogCharacter> GetCurrentCharacter() const { return _currentCharacter; }
    void SetCurrentCharacter(Ref<NuvDialogCharacter> character) { _currentCharacter = character; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void OnBlockStart();
    void OnBlockComplete();
    void Finish();
    void Begin(Ref<NuvDialogBlock> block);
    void PrepareWait(NuvDialogItem& item);
    Routine PlayDialogBlock(Ref<NuvDialogBlock> block, std::function<void()> onComplete);
    Routine WaitForStore();

    Ref<NuvDialogBlock> _activeBlock;
    Ref<NuvDialogBox> _currentDialogBox;
    Ref<NuvDialogCharacter> _currentCharacter;
    std::function<void()> _currentOnCompleteAction;
    int _endedBlocks = 0; ///< Lets a block's routine notice that one of its own items has ended or replaced it.
    float _waitTimer = 0; ///< Seconds left on the current item.
    bool _isWaitingForInput = false;
    bool _isTextReading = false;
    bool _manualCameraControl = false; ///< A dialogue shot holds the camera, so speakers do not move it.
};
