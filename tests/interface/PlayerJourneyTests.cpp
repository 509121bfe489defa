/*
 * Plays long stretches of the game through its buttons, from the title screen into a level and
 * back, with the same test bodies run for four input devices. The fixture copies the test
 * parameter into the inherited device before a body starts, and the tests then press buttons by
 * partial path and read the outcome from the managers, the audio and the screen. Steps lean on
 * what earlier ones left behind, such as a save, a chosen setting or an open window, so they can't
 * be reordered. Scene changes are awaited with Reaches under ASSERT_TRUE, which ends the test at
 * once if the scene doesn't come.
 */
#include "core/Globals.h"
#include "core/RM.h"
#include "core/save/DataManager.h"
#include "interface/InterfaceTest.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/windows/NuvPopup.h"
#include "platform/audio/Audio.h"
#include "platform/content/Enumeration.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"

namespace {

/// Each of these is played with one device alone.
class PlayerJourney : public InterfaceTest, public testing::WithParamInterface<InputDevice> {
protected:
    PlayerJourney() { device = GetParam(); }

    // Compares the button's normal colour with the pause menu's activated colour, so RM::pauseMenu
    // must be set even when the options are opened from the title screen.
    static bool IsLit(std::string_view name) {
        return Named<ButtonDeluxe>(name).normalColor == RM::pauseMenu->buttonActivatedColor;
    }
};

// The last argument turns the device into the suffix of the test's name. Googletest requires these
// suffixes to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(With, PlayerJourney,
                         testing::Values(InputDevice::Mouse, InputDevice::Touch, InputDevice::Gamepad,
                                         InputDevice::Keyboard),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_P(PlayerJourney, StartsPausesRestartsQuitsContinuesAndDeletesTheSave) {
    Enter("titlescreen");
    EXPECT_FALSE(Named("Main/Continue").IsActive());
    Press("Main/NewGame");
    ASSERT_TRUE(Reaches("test_green"));

    Press("PauseButton");
    EXPECT_EQ(Time::Scale(), 0);
    Press("CloseTab/Key");
    EXPECT_EQ(Time::Scale(), 1);

    // A restart loads a scene of the same name, so Reaches alone could be satisfied by the old
    // one. This reference turns false once the old lawn is destroyed, which proves that the scene
    // was really replaced.
    const Ref<SceneObject> firstLawn = Named("Lawn");
    Press("PauseButton");
    Press("Actions/Restart");
    ASSERT_TRUE(RunUntil([&] { return !firstLawn; }));
    ASSERT_TRUE(Reaches("test_green"));
    EXPECT_FALSE(RM::pauseMenu->GetIsPaused());

    // A mark to follow through the save: it must still be 2 after quitting and after a declined
    // new game, and be back at 0 once the save is deleted.
    DataManager::SetCurrentDelivery(2);
    Press("PauseButton");
    Press("QuitTab/Key");
    // Declining leaves the game paused with the menu usable, so the same tab can be pressed again.
    Press("Answers/Decline");
    EXPECT_TRUE(RM::pauseMenu->GetIsPaused());
    Press("QuitTab/Key");
    Press("Answers/Accept");
    ASSERT_TRUE(Reaches("titlescreen"));
    EXPECT_FALSE(Named("PauseButton").IsActive());

    // With a save present, a new game asks first. Declining must leave the save alone for
    // Continue.
    Press("Main/NewGame");
    Press("Answers/Decline");
    Press("Main/Continue");
    ASSERT_TRUE(Reaches("test_green"));
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 2);

    Press("PauseButton");
    Press("OptionsTab/Key");
    Press("SavedGame/Delete");
    Press("Answers/Accept");
    ASSERT_TRUE(Reaches("titlescreen"));
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 0);
    EXPECT_FALSE(Named("Main/Continue").IsActive());
}

TEST_P(PlayerJourney, ChangesEveryOptionAndFindsItSoAfterARestart) {
    Enter("titlescreen");
    const int firstWidth = Screen::Width();
    Press("Main/Options");
    EXPECT_TRUE(IsLit("Grade3"));
    EXPECT_FALSE(IsLit("Grade2")) << "the grades below the chosen one are lit";
    // The order counts: a picker is moved with Next before Set applies it, and the question after
    // the language is answered before the next picker is touched. Music goes to its lowest step
    // and is then muted, so that level and mute can be told apart later.
    for (const char* button :
         {"Effects/Slider/Step2", "Music/Slider/Step0", "Music/Mute", "Speed/Slider/Step3", "Rumble/Second", "Grade0",
          "FrameRate/Second", "SoftFocus", "Language/Picker/Next", "Language/Picker/Set", "Answers/Accept",
          "Resolution/Picker/Next", "Resolution/Picker/Set", "ScreenMode/Second"})
        Press(button);
    // While the options are open, the chosen effects level is on SFX_PAUSE and SFX is silent.
    // Closing the menu swaps the two, as the checks below expect.
    EXPECT_EQ(Audio::CategoryVolume(AudioCategory::SFX), 0);
    EXPECT_FLOAT_EQ(Audio::CategoryVolume(AudioCategory::SFX_PAUSE), 0.6f);
    EXPECT_TRUE(IsLit("SoftFocus"));
    const Resolution chosen = Screen::CurrentResolution();
    EXPECT_NE(chosen.width, firstWidth);
    Press("CloseTab/Key");

    // Run once before and once after the relaunch, so a setting that was applied but not stored
    // fails only the second time.
    const auto expectTheChoices = [&] {
        EXPECT_FLOAT_EQ(Audio::CategoryVolume(AudioCategory::SFX), 0.6f);
        EXPECT_EQ(Audio::CategoryVolume(AudioCategory::SFX_PAUSE), 0);
        EXPECT_TRUE(IsLit("Effects/Slider/Step2"));
        EXPECT_FALSE(IsLit("Effects/Slider/Step3"));
        EXPECT_EQ(Audio::CategoryVolume(AudioCategory::MUSIC), 0);
        // Muting silences the category but keeps the level. Steps count from 0 in fifths, so Step0
        // is 0.2 and Step2 is 0.6.
        EXPECT_FLOAT_EQ(DataManager::GetMusicLevel(), 0.2f);
        EXPECT_EQ(DataManager::GetGamepadSensitivity(), 3);
        EXPECT_TRUE(IsLit("Rumble/Second"));
        EXPECT_TRUE(IsLit("Grade0"));
        EXPECT_FALSE(IsLit("Grade1") || IsLit("Grade2") || IsLit("Grade3")) << "only the chosen grade is lit";
        EXPECT_FALSE(DataManager::GetDeviceRumble());
        EXPECT_FALSE(Globals::enableShadows);
        EXPECT_EQ(Screen::AntiAliasing(), 0);
        EXPECT_EQ(Screen::TargetFrameRate(), 60);
        EXPECT_EQ(TextOf("NewGame/Face/Label"), "Empezar");
        EXPECT_EQ(Screen::CurrentResolution(), chosen);
        EXPECT_TRUE(Screen::IsFullScreen());
        EXPECT_TRUE(IsLit("ScreenMode/Second"));
    };
    expectTheChoices();
    Relaunch();
    expectTheChoices();
}

TEST_P(PlayerJourney, IsOfferedTheLedgerOnceAfterTheEndingAndWatchesTheCredits) {
    Enter("titlescreen");
    EXPECT_FALSE(Named("Column/Credits").IsActive());
    // Set before the relaunch, because the offer is expected to be showing on arrival at the title
    // screen.
    DataManager::SetGameComplete(1);
    Relaunch();
    ASSERT_TRUE(RM::nuvpopup->GetIsShowing());
    Press("Column/Credits");
    EXPECT_TRUE(RM::nuvpopup->GetIsShowing()) << "the popup lets presses through";
    Press("Answers/Decline");
    Press("Column/Credits");
    ASSERT_TRUE(Reaches("scn_credits"));
    RunFor(1);
    EXPECT_THAT(TextOf("Names"), testing::StartsWith("Sinkwell"));

    // Unhurried, they take longer than the wait below.
    Input::Send(device == InputDevice::Mouse      ? InputEvent::Mouse(MouseButton::Left, true)
                : device == InputDevice::Touch    ? InputEvent::TouchBegin(0, {10, 10})
                : device == InputDevice::Keyboard ? InputEvent::Key(KeyCode::Space, true)
                                                  : InputEvent::GamepadButton(0, GamepadControl::Action1, 1));
    // The press sent above isn't released in this test, so it stays down while the credits run
    // out.
    ASSERT_TRUE(Reaches("titlescreen"));
    EXPECT_FALSE(RM::nuvpopup->GetIsShowing());
}

TEST_P(PlayerJourney, ResumesWithTheHoleWhereItWas) {
    Enter("test_green");
    Press("PauseButton");
    Press("CloseTab/Key");
    RunFor(3);
    Press("PauseButton");
    // Read after the pause press, so that only a shift caused by the press that closes the menu is
    // measured.
    const Vector3 before = RM::holePos;
    Press("CloseTab/Key");
    EXPECT_LT(Distance(RM::holePos, before), 1);
}

TEST_P(PlayerJourney, LeavesAPressedButtonAtRest) {
    Enter("test_green");
    Press("PauseButton");
    Press("OptionsTab/Key");
    Press("Grade1");
    Press("Grade2");
    EXPECT_EQ(Named("Grade1/Face").LocalScale(), Vec3::ONE);
    Press("CloseTab/Key");
    // The menu closes straight after Grade2 is pressed, so the face must be back at full size even
    // though its menu went away in the meantime.
    EXPECT_EQ(Named("Grade2/Face").LocalScale(), Vec3::ONE);
    EXPECT_FALSE(Named<ButtonDeluxe>("CloseTab/Key").GetIsHeld());
}

} // namespace
