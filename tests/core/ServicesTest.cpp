/*
 * Exercises services against a running scene and checks what comes out at their edges: haptic
 * pulses, store calls, saved text, cursors, key bindings, and the developer and festival modes. A
 * test sends synthetic input or calls a service directly, lets frames or seconds pass, then reads
 * the result. Where the platform would receive a call, the test installs its own implementation
 * and hands over ownership, so what that records is kept in static variables that outlive the test
 * and have to be emptied before use.
 */
#include "core/CoreTest.h"
#include "core/Globals.h"
#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "core/input/CursorManager.h"
#include "core/input/FGBindings.h"
#include "core/save/DataManager.h"
#include "core/save/SavingIcon.h"
#include "core/services/ApplicationUtil.h"
#include "core/services/NuvAchievements.h"
#include "core/services/NuvRumbleHelper.h"
#include "core/services/NuvRumbleManager.h"
#include "hole/input/HolePositionRaycast.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/system/AchievementService.h"
#include "platform/system/Haptics.h"

namespace {

class ServicesTest : public CoreTest {
protected:
    void SetUp() override {
        LoadScene("first_yard");
        RunFor(1.2f);
    }

    // Frames run after the event, so a press and the release that follows it are handled in
    // separate frames.
    void SetKey(KeyCode key, bool pressed) {
        Input::Send(InputEvent::Key(key, pressed));
        RunFrames();
    }

    // Replaces the whole record, so a setting that is not named here falls back to its default.
    static void Spoof(RuntimePlatform platform) {
        ApplicationUtil::spoofing() = {.debugSpoofPlatform = true, .debugPlatform = platform};
    }
};

TEST_F(ServicesTest, PulsesAreThrottledAndObeyThePreference) {
    // Static because a member function of a local struct cannot use the ordinary local variables
    // around it.
    static int pulses;
    struct Counter : Haptics {
        void Pulse() override { ++pulses; }
    };
    pulses = 0;
    Haptics::Install(std::make_unique<Counter>());

    // Ten requests in quick succession must shrink to two pulses. Without a throttle there would
    // be ten, and with one that never opens again there would be one.
    for (int frame = 0; frame < 10; ++frame) {
        RM::nuvRumbleManager->Rumble_AddToHole();
        RunFrames();
    }
    EXPECT_EQ(pulses, 2);

    Load("[{name: Helper, NuvRumbleHelper: {rumbles: [{}, {}, {}]}}]");
    NuvRumbleHelper& helper = Named<NuvRumbleHelper>("Helper");
    // The second of waiting lets the throttle run out after the previous event. No frame runs
    // between the event and the return, so only pulses sent within the call itself are counted.
    const auto pulsesOf = [&](const std::function<void()>& event) {
        RunFor(1);
        pulses = 0;
        event();
        return pulses;
    };
    EXPECT_EQ(pulsesOf([&] { helper.Rumble(); }), 1);
    // The helper holds three rumbles, so 2 is the last index and 3 is one past the end, which must
    // stay silent.
    EXPECT_EQ(pulsesOf([&] { helper.RumbleIndex(2); }), 1);
    EXPECT_EQ(pulsesOf([&] { helper.RumbleIndex(3); }), 0);
    EXPECT_EQ(pulsesOf([] { RM::nuvRumbleManager->HapticTrigger(HapticType::Success, true); }), 1);
    EXPECT_EQ(pulsesOf([] { RM::nuvRumbleManager->HapticTrigger(HapticType::None, true); }), 0);

    DataManager::SetDeviceRumble(0);
    // The wait in pulsesOf rules out the throttle, which leaves the preference as the reason for
    // the silence.
    EXPECT_EQ(pulsesOf([] { RM::nuvRumbleManager->Rumble_Impact(); }), 0);
}

TEST_F(ServicesTest, OnlyKnownAchievementsReachTheStore) {
    static std::string calls;
    struct Recorder : AchievementService {
        void Unlock(std::string_view id) override { calls += fmt::format("+{}", id); }
        void Clear(std::string_view id) override { calls += fmt::format("-{}", id); }
    };
    calls.clear();
    AchievementService::Install(std::make_unique<Recorder>());

    // HACK_HQ needs one update, so both its calls reach the store. BREAK_EGGS needs more than one,
    // so only its clearing gets through. Ids are case-sensitive: hack_hq is unknown, and its two
    // calls leave errors instead.
    for (const char* id : {"HACK_HQ", "BREAK_EGGS", "hack_hq"}) {
        NuvAchievements::UpdateAchievement(id);
        NuvAchievements::ClearAchievement(id);
    }
    EXPECT_EQ(calls, "+HACK_HQ-HACK_HQ-BREAK_EGGS");
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(ServicesTest, ACountedAchievementUnlocksOnceAtItsCountAndTheCountsOutliveTheRun) {
    static std::vector<std::string> unlocked;
    struct Recorder : AchievementService {
        void Unlock(std::string_view id) override { unlocked.emplace_back(id); }
        void Clear(std::string_view /*id*/) override {}
    };
    unlocked.clear();
    AchievementService::Install(std::make_unique<Recorder>());

    // The store hears nothing for eggs 1 to 35, gets one unlock at 36, and no second one at 37.
    for (int egg = 1; egg <= 37; ++egg) {
        NuvAchievements::UpdateAchievement("BREAK_EGGS");
        EXPECT_EQ(unlocked.size(), egg < 36 ? 0u : 1u) << "after egg " << egg;
    }
    NuvAchievements::UpdateAchievement("HACK_HQ");
    NuvAchievements::UpdateAchievement("HACK_HQ");
    EXPECT_THAT(unlocked, testing::ElementsAre("BREAK_EGGS", "HACK_HQ", "HACK_HQ")) << "one that needs one, every time";

    // The counts are read back from the save after a relaunch. 37 shows that counting goes on past
    // the unlock, and an achievement that was never updated reads as 0.
    Relaunch();
    DataManager::Initialize();
    EXPECT_EQ(DataManager::GetAchievement("BREAK_EGGS"), 37);
    EXPECT_EQ(DataManager::GetAchievement("HACK_HQ"), 2);
    EXPECT_EQ(DataManager::GetAchievement("QUACK_100_TIMES"), 0);
    NuvAchievements::ClearAchievement("BREAK_EGGS");
    // Clearing removes the whole entry rather than leaving a count of 0 behind.
    EXPECT_EQ(DataManager::gameData().achievements, "HACK_HQ=2");
}

TEST_F(ServicesTest, TheSavedAchievementCountsSkipWhatDoesNotRead) {
    // Entries are name=count, separated by spaces. Three of these do not read: "=4" has no name,
    // "12x" is not wholly a number, and the last has no count.
    GameSaveData progress{.achievements = "HACK_HQ=1 =4 BREAK_EGGS=12x QUACK_100_TIMES=7 LOSE_BOSS_FIGHT"};
    EXPECT_EQ(progress.AchievementCounts(),
              (std::vector<std::pair<std::string, int>>{{"HACK_HQ", 1}, {"QUACK_100_TIMES", 7}}));
    // Writing a count rebuilds the text from the entries that read, so the broken ones vanish. A
    // known name keeps its place, while BREAK_EGGS, whose old entry was unreadable, is added at
    // the end.
    progress.SetAchievementCount("QUACK_100_TIMES", 8);
    progress.SetAchievementCount("BREAK_EGGS", 1);
    EXPECT_EQ(progress.achievements, "HACK_HQ=1 QUACK_100_TIMES=8 BREAK_EGGS=1");
}

TEST_F(ServicesTest, TheSavingSignShowsForAMomentEvenInAPause) {
    const SceneObject& sign = *RM::savingIcon->icon;
    EXPECT_EQ(sign.LocalScale().x, 0);
    // Game time stands still from here, so the sign has to run on a clock that ignores the scale.
    // It is at full size 2 seconds after the change and gone by 4.5.
    Time::SetScale(0);
    DataManager::SetCurrentDelivery(1);
    RunFor(2);
    EXPECT_EQ(sign.LocalScale().x, 1);
    RunFor(2.5f);
    EXPECT_EQ(sign.LocalScale().x, 0);
}

TEST_F(ServicesTest, TheDrawnCursorAndTheSystemsPointerTakeTurns) {
    const CursorManager& cursor = *RM::cursorManager;
    // Connecting a gamepad is not enough to bring up the drawn cursor; the stick has to move.
    Input::Send(InputEvent::GamepadConnected(0));
    RunFor(3);
    EXPECT_TRUE(Input::IsCursorVisible() && !cursor.cursorNormal->IsActive());

    Input::Send(InputEvent::GamepadStick(0, Stick::Left, {1, 0}));
    RunFor(0.3f);
    Input::Send(InputEvent::GamepadStick(0, Stick::Left, {0, 0}));
    RunFor(1);
    EXPECT_TRUE(!Input::IsCursorVisible() && cursor.cursorNormal->IsActive());
    // The drawn cursor and the position that the raycast reports must agree to within a pixel, or
    // the player would aim beside what is shown.
    const Vector2 drawnAt = cursor.Get<Camera>()->WorldToScreenPoint(cursor.cursorHolder->Position());
    EXPECT_GT(drawnAt.x, 700);
    EXPECT_LT(Distance(drawnAt, Vector2(RM::raycast->GetCursorPosition())), 1);

    Click();
    EXPECT_TRUE(Input::IsCursorVisible() && !cursor.cursorNormal->IsActive());
}

TEST_F(ServicesTest, EscapeCancelsARebinding) {
    FGPlayerActions& actions = *RM::bindings->playerActions;
    for (const KeyCode key : {KeyCode::Escape, KeyCode::Q}) {
        // Listening ends with the first key, so each round starts it anew. Escape ends it without
        // being bound, Q ends it by being added.
        actions.ListenForBinding(actions.Cancel);
        SetKey(key, true);
        SetKey(key, false);
        EXPECT_FALSE(actions.IsListeningForBinding());
    }
    EXPECT_THAT(actions.Cancel.Bindings(), testing::ElementsAre(GamepadControl::Action2, KeyCode::Q));
}

TEST_F(ServicesTest, OnlyAPhoneGoesBackToFullScreenWithTheFocus) {
    for (const RuntimePlatform platform : {RuntimePlatform::Linux, RuntimePlatform::Android}) {
        Spoof(platform);
        Screen::SetFullScreen(false);
        Input::Send(InputEvent::Focus(false));
        Input::Send(InputEvent::Focus(true));
        RunFrames(2);
        EXPECT_EQ(Screen::IsFullScreen(), platform == RuntimePlatform::Android);
    }
}

TEST_F(ServicesTest, ASceneLosesWhatIsMeantForOtherDevices) {
    Spoof(RuntimePlatform::Android);
    // Despite its name, _gameObjectsDisable lists what is kept on the given platforms and lost on
    // others. Android counts as Mobile, so Thumb stays and Pad goes.
    Load(R"([{name: Thumb}, {name: Pad}, {PlatformSpecificComponents: {_sets: [
             {_gameObjectsDisable: Thumb, _platforms: [Console, Mobile]},
             {_gameObjectsDisable: Pad, _platforms: Console}]}}])");
    EXPECT_TRUE(World::Find("Thumb"));
    EXPECT_FALSE(World::Find("Pad"));
}

TEST_F(ServicesTest, DeveloperKeysWorkOnlyOutsideAShippingBuild) {
    // Both rounds send the same keys, so only the shipping flag can explain the difference. Z
    // speeds time up to 5 while it is held, and letting go restores 1.
    for (const bool shipping : {true, false}) {
        Globals::shipping = shipping;
        SetKey(KeyCode::BackQuote, true);
        SetKey(KeyCode::BackQuote, false);
        SetKey(KeyCode::Z, true);
        EXPECT_EQ(DebugControls::KeyHeld(KeyCode::Z), !shipping);
        EXPECT_EQ(Time::Scale(), shipping ? 1 : 5);
        SetKey(KeyCode::Z, false);
        EXPECT_EQ(Time::Scale(), 1);
    }
    Relaunch();
    EXPECT_TRUE(Globals::shipping && !Globals::debugMode);
}

TEST_F(ServicesTest, AFestivalBuildLeftAloneGoesBackToTheTitle) {
    Globals::shipping = false;
    Globals::festivalMode = true;
    Globals::idleTimeBeforeReset = 3;
    // Five seconds pass in all, but the click in the middle restarts the idle time, so it reaches
    // only 2.5 of the 3 allowed. Two more seconds without input make it 4.5.
    RunFor(2.5f);
    Click();
    RunFor(2.5f);
    EXPECT_EQ(Scenes::ActiveName(), "first_yard");
    RunFor(2);
    EXPECT_EQ(Scenes::ActiveName(), "titlescreen");
}

TEST_F(ServicesTest, HoldingAFestivalCornerOpensTheDeveloperMenuOrResets) {
    const auto hold = [this](Vector2 pixels, float seconds) {
        Input::Send(InputEvent::MouseMove(pixels));
        Input::Send(InputEvent::Mouse(MouseButton::Left, true));
        RunFor(seconds);
        Input::Send(InputEvent::Mouse(MouseButton::Left, false));
        RunFrames(2);
    };
    constexpr Vector2 TOP_LEFT{10, 710}, TOP_RIGHT{1270, 710};
    Globals::festivalMode = true;
    // None of these four holds may count: the first comes before shipping is switched off, the
    // next two last 1.4 seconds each and must not add up, and the last is at x 25, outside the
    // corner.
    hold(TOP_LEFT, 2);
    Globals::shipping = false;
    hold(TOP_LEFT, 1.4f);
    hold(TOP_LEFT, 1.4f);
    hold({25, 710}, 2);
    EXPECT_FALSE(Globals::debugMode);
    hold(TOP_LEFT, 1.6f);
    EXPECT_TRUE(Globals::debugMode);

    Globals::debugMode = false;
    hold(TOP_RIGHT, 1.6f);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "titlescreen"; }, 3));
}

TEST_F(ServicesTest, ALastingRumbleEndsOnTimeOrWithAPause) {
    int ended = 0;
    NuvRumbleManager& rumble = *RM::nuvRumbleManager;
    // The first rumble ends by its own time, between 0.4 and 0.6 seconds. The second has nearly a
    // minute left when time stops, and must still call back within two frames.
    rumble.StartRoutine(rumble.RumbleRoutine(1, 0.5f, [&] { ++ended; }));
    rumble.StartRoutine(rumble.RumbleRoutine(1, 60, [&] { ++ended; }));
    RunFor(0.4f);
    EXPECT_EQ(ended, 0);
    RunFor(0.2f);
    EXPECT_EQ(ended, 1);
    Time::SetScale(0);
    RunFrames(2);
    EXPECT_EQ(ended, 2);
}

} // namespace
