/*
 * Plays through the pause menu, the title screen, the popups, the ledger and the plain options
 * window as a player would, mostly by keys and named buttons. Tests enter a scene, send the input
 * and then read the menu's state, the cursor, the sound volumes or the screen. A Ref to the
 * level's lawn serves to tell a restarted level from one that went on, and Relaunch shows which
 * settings last into a new run.
 */
#include "core/Globals.h"
#include "core/RM.h"
#include "core/save/DataManager.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/InterfaceTest.h"
#include "interface/encyclopedia/NuvInventoryManager.h"
#include "interface/levelselect/NuvLevelSelect.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "interface/pause/OptionsMenu.h"
#include "interface/title/NuvTitleScreen.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/windows/NuvPopup.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/effects/DepthOfField.h"
#include "platform/scene/Scenes.h"

namespace {

using PauseMenuTest = InterfaceTest;
using State = NuvOptionsMenu::State;

TEST_F(PauseMenuTest, ThePauseKeyBacksOutOneStepAtATimeAndQuitsFromTheTitle) {
    Enter("test_green");
    PressKey(KeyCode::Escape);
    Press("QuitTab/Key");
    // This press closes only the question that the quit tab raised. The menu stays on its profile,
    // and it takes the gamepad's press to close it.
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(RM::nuvpopup->GetIsShowing());
    EXPECT_EQ(RM::pauseMenu->GetState(), State::Profile);
    PressPad(GamepadControl::Command);
    EXPECT_EQ(RM::pauseMenu->GetState(), State::Closed);
    // Closing the menu must also set time going again, or the level would stand still.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Engine::IsQuitRequested());

    Enter("titlescreen");
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(Engine::IsQuitRequested());
}

// Play leaves the cursor anywhere, Restart included: a press made before looking, in a menu that has just opened, must
// do no harm.
TEST_F(PauseMenuTest, AMenuThatOpensPutsTheCursorOnItsFirstButton) {
    Enter("test_green");
    const Ref<SceneObject> firstLawn = Named("Lawn");
    const auto cursor = [] { return Vector2(RM::raycast->GetCursorPosition()); };
    // Unlike PressKey this does not wait for the screen to settle, so a test can press again while
    // a menu is still opening.
    const auto tap = [this](KeyCode key, int frames) {
        Input::Send(InputEvent::Key(key, true));
        Input::Send(InputEvent::Key(key, false));
        RunFrames(frames);
    };
    // Holding the arrow moves the cursor off to a spot of its own, and the half second after it
    // lets the cursor come to rest before it is recorded.
    Input::Send(InputEvent::Key(KeyCode::DownArrow, true));
    RunFor(0.4f);
    Input::Send(InputEvent::Key(KeyCode::DownArrow, false));
    RunFor(0.5f);
    const Vector2 inPlay = cursor();

    tap(KeyCode::Escape, 2);
    ASSERT_TRUE(RM::pauseMenu->GetIsPaused());
    tap(KeyCode::Space, 1);
    RunFor(1);
    EXPECT_FALSE(RM::pauseMenu->GetIsPaused()) << "Resume was pressed";
    // The Ref would turn false if the level had been loaded again.
    EXPECT_TRUE(firstLawn) << "and not Restart";
    EXPECT_LT(Distance(cursor(), inPlay), 1) << "back where play left it";

    // Each answer adds a letter, so an answer given twice shows up as well as a wrong one: after
    // two questions it must read exactly "nn".
    std::string answers;
    const auto ask = [&] {
        RM::nuvpopup->StartPopup(
            "Title", "Sure?", "Menus/YES", "Menus/NO", [&] { answers += 'y'; }, [&] { answers += 'n'; });
    };
    ask();
    RunFrames(2);
    tap(KeyCode::Space, 1);
    RunFor(1);
    EXPECT_EQ(answers, "n") << "a question offers its way back out";

    tap(KeyCode::Escape, 2);
    // This time the question is raised over the open pause menu, and it is given 0.6 seconds, so
    // that the cursor's place on the answer can be recorded before the press.
    ask();
    RunFor(0.6f);
    const Vector2 onNo = cursor();
    tap(KeyCode::Space, 1);
    RunFor(1);
    EXPECT_EQ(answers, "nn");
    EXPECT_LT(Distance(cursor(), onNo), 1) << "the cursor stays where it answered, as the window shrinks away";
}

// The key that brings the cursor out, then the press, with no aiming in between: the screen's way on is under it.
TEST_F(PauseMenuTest, TheTitleAndTheReplaysOfferTheirWayOn) {
    const auto pressAtOnce = [this] {
        PressKey(KeyCode::Q);
        // Q is a key of the keyboard, yet the cursor it brings out runs under the Gamepad scheme.
        // An assertion that fails here leaves only this lambda, and the test goes on.
        ASSERT_EQ(RM::raycast->GetScheme(), ControlScheme::Gamepad);
        PressKey(KeyCode::Space);
    };
    Enter("titlescreen");
    pressAtOnce();
    EXPECT_TRUE(Reaches("test_green")) << "an empty save offers a new game";

    // The title is entered again after this change, so that it opens with a save that has
    // progress.
    DataManager::SetCurrentDelivery(2);
    Enter("titlescreen");
    pressAtOnce();
    EXPECT_TRUE(Reaches("test_green")) << "a save offers to go on with it";
    EXPECT_FALSE(RM::nuvpopup->GetIsShowing()) << "and not to start again over it";
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 2);

    Enter("titlescreen");
    RM::nuvLevelSelect->SetLevelSelectWindow(true, true);
    RunFor(1);
    pressAtOnce();
    EXPECT_TRUE(Reaches("test_green")) << "the replays offer to play the one shown";
    // The save stood at delivery 2, so the 0 shows that the replay picked its own delivery.
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 0);
}

// The results offer their ledger first. It hides the pause menu's tabs and covers the results: it offers its own way
// back, there and from the menu.
TEST_F(PauseMenuTest, TheLedgerOffersItsWayBack) {
    // Makes Press steer the cursor with keys rather than the mouse, so the Space that follows
    // still acts on a cursor led by the keyboard.
    device = InputDevice::Keyboard;
    Enter("titlescreen");
    DataManager::SetCurrentDelivery(3);
    Enter("results");
    // The button takes a while to appear on the results, hence a limit of 15 in place of the
    // default.
    ASSERT_TRUE(RunUntil([] { return Named("Finish").IsActive(); }, 15));
    RunFor(0.5f);
    PressKey(KeyCode::Q);
    PressKey(KeyCode::Space);
    ASSERT_TRUE(RM::nuvInventoryManager->GetIsInventoryActive()) << "the results offer their ledger first";
    PressKey(KeyCode::Space);
    EXPECT_FALSE(RM::nuvInventoryManager->GetIsInventoryActive()) << "from the results";

    Enter("test_green");
    PressKey(KeyCode::Escape);
    Press("OpenLedger");
    ASSERT_TRUE(RM::nuvInventoryManager->GetIsInventoryActive());
    PressKey(KeyCode::Space);
    EXPECT_FALSE(RM::nuvInventoryManager->GetIsInventoryActive()) << "from the pause menu";
    // Leaving the ledger goes back one step, to the pause menu, and not into play.
    EXPECT_TRUE(RM::pauseMenu->GetIsPaused());
}

TEST_F(PauseMenuTest, ComingBackToTheWindowPausesALevelButNotTheTitle) {
    for (const auto& [scene, pauses] : {std::pair{"titlescreen", false}, {"test_green", true}}) {
        Enter(scene);
        Input::Send(InputEvent::Focus(false));
        RunFrames();
        // The menu is checked only after the focus has returned, when the level must be found
        // paused.
        Input::Send(InputEvent::Focus(true));
        RunFrames(2);
        EXPECT_EQ(RM::pauseMenu->GetIsPaused(), pauses) << scene;
    }
}

TEST_F(PauseMenuTest, TheProfileFollowsTheProgress) {
    struct Case {
        int delivery;
        bool ledger;
        const char* level;
        float experience;
    };
    Enter("test_green");
    // The story has four deliveries that earn experience, so an index of 2 fills 2 / 4 = 0.5 of
    // the bar and 3 fills 0.75. An index of 14 lies past the end: it shows the next level and a
    // full bar, not more. The ledger's button is still off at 2 and on from 3.
    for (const Case& c : {Case{2, false, "Level 9", 0.5f}, {3, true, "Level 9", 0.75f}, {14, true, "Level 10", 1}}) {
        DataManager::gameData().deliveryIndex = c.delivery;
        PressKey(KeyCode::Escape);
        EXPECT_EQ(Named<ButtonDeluxe>("OpenLedger").GetButtonIsActive(), c.ledger) << c.delivery;
        EXPECT_THAT(TextOf("JobLine"), testing::StartsWith(c.level));
        EXPECT_FLOAT_EQ(PropertyOf("Experience/Fill", "_Cutoff"), c.experience);
        // Closes the menu, so that the next pass's Escape opens it again and the profile is read
        // afresh.
        PressKey(KeyCode::Escape);
    }
}

TEST_F(PauseMenuTest, ANewLanguageRestartsTheLevel) {
    Enter("test_green");
    const Ref<SceneObject> firstLawn = Named("Lawn");
    // The picker only changes what it shows. Set raises a question, and accepting that applies the
    // language and loads the level again.
    for (const char* button :
         {"PauseButton", "OptionsTab/Key", "Language/Picker/Previous", "Language/Picker/Set", "Answers/Accept"})
        Press(button);
    EXPECT_TRUE(RunUntil([&] { return !firstLawn; }));
    EXPECT_FALSE(RM::pauseMenu->GetIsPaused());
    EXPECT_EQ(TextOf("Language/Picker/Value"), "Español");
}

TEST_F(PauseMenuTest, SoftFocusIsOffUntilChosenAndThenBlursTheLevel) {
    Enter("test_green");
    EXPECT_FALSE(RM::mainCamera->Get<DepthOfField>()->IsEnabled());
    // The menu is closed at the end, so the blur is checked in play and not behind the options.
    for (const char* button : {"PauseButton", "OptionsTab/Key", "SoftFocus", "CloseTab/Key"})
        Press(button);
    EXPECT_TRUE(RM::mainCamera->Get<DepthOfField>()->IsEnabled());
}

TEST_F(PauseMenuTest, TheBackdropFadesOutAndNoFurther) {
    Enter("test_green");
    PressKey(KeyCode::Escape);
    EXPECT_GT(PropertyOf("Snapshot", "_Alpha"), 0.9f);
    PressKey(KeyCode::Escape);
    // Five seconds run far past the fade, so a value that kept falling would be below 0 by now and
    // fail the exact comparison.
    RunFor(5);
    EXPECT_EQ(PropertyOf("Snapshot", "_Alpha"), 0);
}

TEST_F(PauseMenuTest, TheResolutionReadsTheWindowsSizeWheneverTheOptionsOpenAndApplyKeepsIt) {
    // The width is set before the relaunch, so the new run opens with a window of this size.
    settings.width = 1111;
    Relaunch();
    Press("Main/Options");
    EXPECT_EQ(TextOf("Resolution/Picker/Value"), "1111x720");
    Press("Resolution/Picker/Set");
    EXPECT_EQ(Screen::Width(), 1111);
    Press("CloseTab/Key");

    // The window changes while the options are closed, so 800x600 can only appear if the picker
    // reads the size again on opening.
    Input::Send(InputEvent::Resize(800, 600));
    Enter("test_green");
    PressKey(KeyCode::Escape);
    Press("OptionsTab/Key");
    EXPECT_EQ(TextOf("Resolution/Picker/Value"), "800x600");
    Press("Resolution/Picker/Set");
    RunFor(0.5f);
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_EQ(Screen::Height(), 600);
}

TEST_F(PauseMenuTest, AFestivalBuildHasNoOptionsAndAsksNothing) {
    Globals::festivalMode = true;
    Enter("test_green");
    PressKey(KeyCode::Escape);
    // Calls the handler directly: even if it is reached, the state must stay on the profile.
    RM::pauseMenu->OnPressOptionsButton();
    EXPECT_EQ(RM::pauseMenu->GetState(), State::Profile);
    // No answer is pressed after this, so reaching the title shows that no question stood in the
    // way.
    Press("QuitTab/Key");
    ASSERT_TRUE(Reaches("titlescreen"));
    EXPECT_FALSE(Named("Main/Options").IsActive());
}

TEST_F(PauseMenuTest, HoldingBackRevealsTheDeveloperButtonsButNeverWhenShipping) {
    Enter("test_green");
    PressKey(KeyCode::Escape);
    Input::Send(InputEvent::Key(KeyCode::C, true));
    // C stays down through both waits. The first shows that holding it does nothing while shipping
    // is set, and the second that clearing the flag is enough to bring the buttons out.
    RunFor(1.2f);
    EXPECT_FALSE(Named("Developer").IsActive());
    Globals::shipping = false;
    RunFor(1.2f);
    EXPECT_TRUE(Named("Developer").IsActive());
}

TEST_F(PauseMenuTest, ThePlainWindowTogglesAndChangesTheScreenMode) {
    Load("[{use: _Setup, Setup: {debugDontLoadHUD: true}}, {name: Plain, OptionsMenu: {}}]");
    OptionsMenu& menu = Named<OptionsMenu>("Plain");
    PressKey(KeyCode::Escape);
    EXPECT_EQ(menu.mode, OptionsMenu::MenuMode::pause);
    // This window opens without stopping time, unlike the pause menu.
    EXPECT_EQ(Time::Scale(), 1);
    const Resolution before = Screen::CurrentResolution();
    menu.ChangeScreenSetting(0);
    EXPECT_TRUE(Screen::IsFullScreen());
    EXPECT_EQ(Screen::CurrentResolution(), before);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(menu.mode, OptionsMenu::MenuMode::none);
}

TEST_F(PauseMenuTest, TheEffectsMuteOutlastsARestartAndGivesTheVolumeBack) {
    Enter("titlescreen");
    for (const char* button : {"Main/Options", "Effects/Slider/Step2", "Effects/Mute"})
        Press(button);
    // One mute has to silence both effects categories, while the music checked after the relaunch
    // stays audible.
    EXPECT_EQ(Audio::CategoryVolume(AudioCategory::SFX_PAUSE), 0);
    Relaunch();
    EXPECT_EQ(Audio::CategoryVolume(AudioCategory::SFX), 0);
    EXPECT_GT(Audio::CategoryVolume(AudioCategory::MUSIC), 0);

    for (const char* button : {"Main/Options", "Effects/Mute", "CloseTab/Key"})
        Press(button);
    // The second slider step stands for 0.6. Getting it back after a restart means that the mute
    // is kept apart from the volume and does not overwrite it with 0.
    EXPECT_FLOAT_EQ(Audio::CategoryVolume(AudioCategory::SFX), 0.6f);
}

TEST_F(PauseMenuTest, FullScreenCanBeLeftAgain) {
    Enter("titlescreen");
    for (const char* button : {"Main/Options", "ScreenMode/Second", "ScreenMode/First"})
        Press(button);
    EXPECT_FALSE(Screen::IsFullScreen());
    // The new run shows that the return to a window was saved too, not just applied.
    Relaunch();
    EXPECT_FALSE(Screen::IsFullScreen());
}

TEST_F(PauseMenuTest, FullScreenFromAWindowOfAnOddSizeTakesTheDisplaysOwnSize) {
    Enter("titlescreen");
    Screen::SetResolution(640, 360, false); // As a window dragged to a size that the display does not list.
    for (const char* button : {"Main/Options", "ScreenMode/Second"})
        Press(button);
    RunFor(0.2f);
    EXPECT_TRUE(Screen::IsFullScreen());
    EXPECT_NE(Screen::CurrentResolution(), (Resolution{640, 360, 60}));
    // Asking for an unlisted mode would leave a warning, so an empty list shows that 640 by 360
    // was never requested.
    EXPECT_TRUE(TakeWarnings().empty()) << "the display was not asked for a mode it lacks";
}

TEST_F(PauseMenuTest, EscapeAtTheTitleClosesAPopupOrTheOptionsBeforeItQuits) {
    Enter("titlescreen");
    World::Find<NuvTitleScreen>()->OnPressButtonQuit();
    RunFor(1);
    ASSERT_TRUE(RM::nuvpopup->GetIsShowing());
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(RM::nuvpopup->GetIsShowing());

    Press("Main/Options");
    PressKey(KeyCode::Escape);
    EXPECT_EQ(RM::pauseMenu->GetState(), State::Closed);
    EXPECT_FALSE(Engine::IsQuitRequested());
}

TEST_F(PauseMenuTest, TheTitlesOwnEscapeHidesThePauseButtonAndDropsAPopupUnanswered) {
    Enter("titlescreen");
    NuvTitleScreen& title = *World::Find<NuvTitleScreen>();
    int answers = 0;
    // Forced on, so that the check below can only pass if the title's handler hides it.
    RM::pauseMenu->pauseHUDButton->SetActive(true);
    RM::nuvpopup->StartPopup("Leave?", "", "Yes", [&] { ++answers; });
    title.EscButtonController();
    EXPECT_FALSE(RM::pauseMenu->pauseHUDButton->IsActive());
    EXPECT_TRUE(RM::nuvpopup->GetIsShowing()) << "without Escape it stays";

    Input::Send(InputEvent::Key(KeyCode::Escape, true));
    // The frame with Escape in it runs before the second popup exists, and none runs after it
    // opens, so only the direct call below can close it.
    RunFrames();
    RM::nuvpopup->StartPopup("Leave?", "", "Yes", [&] { ++answers; });
    title.EscButtonController();
    EXPECT_FALSE(RM::nuvpopup->GetIsShowing());
    Input::Send(InputEvent::Key(KeyCode::Escape, false));
    // Gives a late answer time to arrive: dropping the popup must not count as a yes.
    RunFor(1);
    EXPECT_EQ(answers, 0);
}

} // namespace
