/*
 * Gives conversation tests a stage to play on, blocks written as text, and short ways to read and
 * click through them. EnterStage comes first wherever a block is played, since the static helpers
 * reach the running systems through RM. Write registers the text as content and loads it, Play
 * starts it and counts its completion, and TurnPage waits for the read-out before clicking.
 */
#pragma once

#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/box/NuvDialogBox.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "hole/HoleMovement.h"
#include "interface/InterfaceTest.h"
#include "platform/content/Content.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

/// A test of conversations in the real HUD.
class DialogueTest : public InterfaceTest {
protected:
    void EnterStage() {
        Enter("dialogue_stage");
        ASSERT_TRUE(RunUntil([] { return RM::levelSettings->GetIsPlaying(); }));
    }

    /// A block from the text of its file. Each is named "test_" and its number, from 1.
    Ref<NuvDialogBlock> Write(const std::string& yaml) {
        // The number goes up even when a block is refused, so a script can name itself or an
        // earlier block in advance.
        const std::string name = fmt::format("test_{}", ++_blocksWritten);
        Content::AddFile(fmt::format("dialogue/{}.yaml", name), yaml);
        return Content::Load<NuvDialogBlock>(name);
    }

    void Play(const std::string& yaml) {
        Runner().StartBlock(Write(yaml), [this] { ++completions; });
    }

    /// A click on nothing in particular, in two frames.
    void Click() {
        Input::Send(InputEvent::MouseMove(Vector2(Screen::Width(), Screen::Height()) * 0.5f));
        for (const bool down : {true, false}) {
            Input::Send(InputEvent::Mouse(MouseButton::Left, down));
            RunFrames();
        }
    }

    void FinishReading() {
        // A failed ASSERT leaves only this helper, so TurnPage would still click afterwards.
        ASSERT_TRUE(RunUntil([] { return !Runner().GetIsTextReading(); }));
    }
    void TurnPage() {
        FinishReading();
        Click();
    }

    static NuvDialogSystem& Runner() { return *RM::nuvDialogSystem; }
    static NuvDialogBox& Box() { return *Runner().GetCurrentDialogBox(); }
    static bool IsRunning() { return Runner().GetIsDialogSystemRunning(); }
    static bool IsHoleHeld() { return RM::holeMovement->GetDisableMovement(); }
    static std::string Line() { return TextOf("Dialogue/Box/Line"); }

    int completions = 0;

private:
    int _blocksWritten = 0;
};
