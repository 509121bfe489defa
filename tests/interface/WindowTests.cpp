/*
 * Drives the windows and screen effects reached through RM: the popup, the fade, the overlays, the
 * hacking window and the subtitles. The fixture enters the title screen first, so these exist
 * before a test body runs. Callbacks made by Note add a letter to one shared string, and comparing
 * that string shows which callbacks ran, how often and in what order. Several tests act while
 * something is still opening, fading or closing, or load a scene in the middle, so the waiting
 * times are part of what is tested.
 */
#include "core/RM.h"
#include "core/flow/SceneManager.h"
#include "core/services/ApplicationUtil.h"
#include "interface/InterfaceTest.h"
#include "interface/effects/NuvOverlayManager.h"
#include "interface/effects/NuvScreenFade.h"
#include "interface/windows/NuvHackingWindow.h"
#include "interface/windows/NuvPopup.h"
#include "interface/windows/NuvTutorialScreen.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/text/Localization.h"

namespace {

class WindowTest : public InterfaceTest {
protected:
    WindowTest() { Enter("titlescreen"); }

    // The callback holds a pointer to the fixture, so it must not be run after the test has ended.
    std::function<void()> Note(char letter) {
        return [this, letter] { calls += letter; };
    }

    std::string calls;
};

TEST_F(WindowTest, APopupRunsTheAnswerPressedAndTakesNoSecondOne) {
    RM::nuvpopup->StartPopup("Title", "Which?", "One", "Two", "Menus/NO", Note('1'), Note('2'), Note('n'));
    RunFor(0.5f);
    Press("Answers/Alternative");
    EXPECT_EQ(calls, "2");

    RM::nuvpopup->StartPopup("Title", "Sure?", "Menus/YES", "Menus/NO", Note('y'), Note('n'));
    // The two-answer form must hide the third button that the popup before it had shown.
    EXPECT_FALSE(Named("Answers/Alternative").IsActive());
    // Called directly, because the next two answers have to arrive while the window is still
    // closing. They are ignored, so only one y is added.
    RM::nuvpopup->OnPressYesButton();
    RunFrames(2);
    ASSERT_TRUE(Named("Answers/Accept").IsActive()) << "it should still be closing";
    RM::nuvpopup->OnPressYesButton();
    RM::nuvpopup->OnPressNoButton();
    EXPECT_EQ(calls, "2y");

    // Opened while the last window is still closing; that closing must not hide the new one.
    RM::nuvpopup->StartPopup("Title", "Sure?", "Menus/YES", "Menus/NO", Note('y'), Note('n'));
    RunFor(0.5f);
    EXPECT_TRUE(Named("Answers/Accept").IsActive()) << "the earlier closing took the new window with it";
    PressPad(GamepadControl::Action2);
    EXPECT_EQ(calls, "2yn");

    RM::nuvpopup->StartPopup("Title", "Note", "Menus/OKAY", Note('o'));
    // A load closes the popup without giving an answer, so o is not added.
    LoadScene("test_green");
    EXPECT_FALSE(RM::nuvpopup->GetIsShowing());
    EXPECT_EQ(calls, "2yn");
}

TEST_F(WindowTest, ANewFadeReplacesTheRunningOneAndItsCallback) {
    NuvScreenFade& fade = *RM::screenFade;
    fade.StartFade(false, 1, Note('a'));
    RunFor(0.5f);
    EXPECT_NEAR(fade.GetFade(), 0.5f, 0.03f);
    // A fade of no length whose callback starts another one. The outer fade must not clear what
    // its own callback began, and the replaced fade's a must never be added.
    fade.StartFade(false, 0, [&] { fade.StartFade(true, 1, Note('b')); });
    EXPECT_TRUE(fade.GetIsFading());
    RunFor(1.1f);
    EXPECT_EQ(calls, "b");
    // Once the fade has fully cleared, its renderer is switched off and not left drawing at zero
    // strength.
    EXPECT_FALSE(fade._renderer->IsEnabled());
}

TEST_F(WindowTest, TheLoadersFadeHoldsAgainstAnother) {
    RM::sceneManager->Play("test_green");
    RunFor(0.3f);
    // This would clear the screen in the middle of the load. The loader's fade goes on, but the
    // callback is still run.
    RM::screenFade->StartFade(true, 0.2f, Note('a'));
    EXPECT_TRUE(Reaches("test_green"));
    EXPECT_EQ(calls, "a") << "whoever asked would wait for ever";
}

TEST_F(WindowTest, ATextCardCanBeSkippedAfterTwoSeconds) {
    RM::screenFade->StartFade(std::string("Later"), 1, Note('a'));
    // The card takes 1 second to fade in and the two seconds count from there, so Skip is still
    // hidden at 2.5 and shown at 3.2.
    RunFor(2.5f);
    EXPECT_EQ(TextOf("Fade/Card/Caption"), "Later");
    EXPECT_FALSE(Named("Card/Skip").IsActive());
    RunFor(0.7f);
    Press("Card/Skip");
    EXPECT_EQ(calls, "a");
    // Skipping runs the callback but leaves the screen covered; clearing it is up to the caller.
    EXPECT_EQ(RM::screenFade->GetFade(), 1);
}

TEST_F(WindowTest, OverlaysAreSetEasedAndClearedByALoad) {
    using enum NuvOverlayManager::OverlayType;
    NuvOverlayManager& overlays = *RM::nuvOverlayManager;
    // None addresses all overlays and works inversely: a value of 0.25 leaves them at 1 - 0.25 =
    // 0.75, and 1 puts them out.
    overlays.SetOverlayProperty(None, 0.25f);
    for (const auto type : {ActionLines, DroneCam, Alarm, Sunset, ActionLinesVertical, ActionLinesHorizontal})
        EXPECT_EQ(overlays.GetOverlayProperty(type), 0.75f);
    // With a duration the method returns a routine, which does its work only when it is started.
    overlays.StartRoutine(overlays.SetOverlayProperty(None, 1, 1, EaseType::Linear));
    RunFor(1.1f);
    EXPECT_FALSE(Named("Overlays/Alarm").IsActive());

    overlays.SetOverlayProperty(Sunset, 1);
    // The load clears Sunset, while the new scene's own trigger raises Alarm. The clearing must
    // therefore come before the trigger, or it would wipe out that overlay too.
    Load("[{NuvOverlayTrigger: {overlayType: Alarm, setTime: 0.5, setOnStart: true}}]");
    RunFor(0.6f);
    EXPECT_EQ(overlays.GetOverlayProperty(Sunset), 0);
    EXPECT_EQ(overlays.GetOverlayProperty(Alarm), 1);
}

TEST_F(WindowTest, AHackCallsBackWhenDoneButALoadEndsEveryRun) {
    RM::nuvHackingWindow->StartHack(Note('a'));
    RunFor(4.4f);
    EXPECT_EQ(calls, "");
    RunFor(0.3f);
    EXPECT_EQ(calls, "a");
    EXPECT_FALSE(Named("Terminal").IsActive());

    // Two runs are under way at once when the scene changes. The five seconds afterwards outlast a
    // full run, so a survivor would show itself by its letter.
    RM::nuvHackingWindow->StartHack(Note('b'));
    RM::nuvHackingWindow->StartHack(Note('c'));
    RunFor(1);
    LoadScene("test_green");
    RunFor(5);
    EXPECT_EQ(calls, "a");
}

TEST_F(WindowTest, SubtitlesShowOneAtATimeAndPlainOnesOnlyInTranslation) {
    NuvTutorialScreen& screen = *RM::nuvTutorialScreen;
    screen.SetSubtitle("Menus/OKAY");
    EXPECT_FALSE(screen.tutPopup->IsActive());
    Localization::SetLanguage("Spanish");
    screen.SetSubtitle("Menus/OKAY");
    // A line is already up, so this one is turned down and the strip keeps the first. After
    // StopSubtitle the same request is accepted, even while the strip may still be closing.
    screen.SetAudioSubtitle("Menus/BACK");
    EXPECT_EQ(TextOf("Strip/Line"), "Vale");
    screen.StopSubtitle();
    screen.SetAudioSubtitle("Menus/BACK");
    RunFor(1);
    EXPECT_EQ(TextOf("Strip/Line"), "Volver");
    EXPECT_TRUE(screen.tutPopup->IsActive());
    screen.StopSubtitle();
    RunFor(1);
    EXPECT_FALSE(screen.tutPopup->IsActive());
}

TEST_F(WindowTest, TheLaunchHintNamesTheControlAtHand) {
    struct Case {
        RuntimePlatform platform;
        const char* text;
    };
    const auto expectHints = [](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            ApplicationUtil::spoofing() = {.debugSpoofPlatform = true, .debugPlatform = c.platform};
            NuvTutorialScreen& screen = *RM::nuvTutorialScreen;
            // The text is read straight after the start, so the routine must set it before its
            // first wait.
            screen.StartRoutine(screen.SetPopup(true, NuvTutorialScreen::TutorialType::Catapult, false, ""));
            EXPECT_THAT(TextOf("Strip/Line"), testing::StartsWith(c.text));
        }
    };
    expectHints({{RuntimePlatform::Android, "Tap the screen to launch"},
                 {RuntimePlatform::PS4, "Press X to launch"},
                 {RuntimePlatform::TvOS, "[MISSING PLATFORM TEXT] to launch"},
                 {RuntimePlatform::Linux, "Right-click or tap to launch"}});
    // Using the pad makes it the control at hand, so the same platform now names a pad button.
    PressPad(GamepadControl::Action4);
    expectHints({{RuntimePlatform::Linux, "Press A to launch"}});
    // Seeing Raised again after Pressed shows that the picture loops.
    for (const char* frame : {"Tap/Raised", "Tap/Pressed", "Tap/Raised"})
        EXPECT_TRUE(RunUntil([&] { return Named(frame).IsActive(); }, 0.7f)) << frame;
}

} // namespace
