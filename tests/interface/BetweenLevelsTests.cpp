/*
 * Plays the screens between levels by pressing their buttons, then checks the labels, the scene
 * reached and the saved progress. One group of tests runs once for each of mouse, touch and
 * gamepad, and the others use the plain fixture. Enter goes to a scene and Reaches waits for the
 * game to get to one by itself. Progress lives in DataManager, so a test sets the current delivery
 * before it opens the screen that depends on it. Waits between presses matter, since some windows
 * ignore a press that comes too early.
 */
#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/level/LevelSettings.h"
#include "core/save/DataManager.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "interface/InterfaceTest.h"
#include "interface/encyclopedia/NuvInventoryManager.h"
#include "interface/hub/NuvUndergroundManager.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "interface/results/NuvRaccoonPopupWindow.h"
#include "interface/results/NuvResults.h"
#include "interface/store/NuvStore.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/windows/NuvPopup.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/text/StyledText.h"
#include "presentation/sound/MusicManager.h"

namespace {

/// The screens between levels, with one device alone.
class BetweenLevelsTest : public InterfaceTest, public testing::WithParamInterface<InputDevice> {
protected:
    // Set in the constructor, so the device is known before the test body sends any input.
    BetweenLevelsTest() { device = GetParam(); }

    /// Takes the hole to the right, and stops once it is under the gnome.
    void SwallowTheGnome() {
        ASSERT_TRUE(RunUntil([] { return RM::levelSettings->GetIsPlaying(); }));
        RunFor(2);
        SceneObject& gnome = *World::Find("Gnome");
        // Shrunk so that it fits into the hole at the size the level starts with.
        gnome.SetLocalScale(Vec3::ONE * 0.3f);
        // Mouse and touch events carry screen positions, so both ends of the drag are worked out
        // before the hole, and perhaps the camera, starts to move.
        const Vector2 from(RM::mainCamera->WorldToScreenPoint(RM::holePos));
        const Vector2 to(RM::mainCamera->WorldToScreenPoint(gnome.Position()));
        if (device == InputDevice::Mouse) {
            Input::Send(InputEvent::MouseMove(from));
            Input::Send(InputEvent::Mouse(MouseButton::Left, true));
            // A few frames apart, the press and the move are handled as two events, which makes a
            // drag from the hole.
            RunFrames(3);
            Input::Send(InputEvent::MouseMove(to));
            RunFor(2);
            Input::Send(InputEvent::Mouse(MouseButton::Left, false));
        } else if (device == InputDevice::Touch) {
            Input::Send(InputEvent::TouchBegin(0, from));
            RunFrames(3);
            Input::Send(InputEvent::TouchMove(0, to));
            RunFor(2);
            Input::Send(InputEvent::TouchEnd(0, to));
        } else {
            Input::Send(InputEvent::GamepadConnected(0));
            Input::Send(InputEvent::GamepadStick(0, Stick::Left, {0.5f, 0}));
            // A stick gives a direction and no destination, so the position has to be watched.
            // Letting go 0.3 before the gnome's x puts the hole under it. This relies on the gnome
            // lying to the right of the hole.
            EXPECT_TRUE(RunUntil([&] { return RM::holePos.x > gnome.Position().x - 0.3f; }));
            Input::Send(InputEvent::GamepadStick(0, Stick::Left, {}));
        }
    }
};

// The empty first argument leaves the names of these tests without a prefix.
INSTANTIATE_TEST_SUITE_P(, BetweenLevelsTest,
                         testing::Values(InputDevice::Mouse, InputDevice::Touch, InputDevice::Gamepad));

TEST_P(BetweenLevelsTest, ALevelLeadsThroughTheResultsItsLedgerAndTheHubToTheNext) {
    Enter("test_green");
    SwallowTheGnome();
    ASSERT_TRUE(Reaches("results"));
    // Finish appears only after the results have been counted up, hence the long limit.
    ASSERT_TRUE(RunUntil([] { return Named("Finish").IsActive(); }, 15));
    RunFor(0.5f);
    EXPECT_EQ(TextOf("Points"), "XP: 312");

    Press("OpenEntries");
    EXPECT_EQ(TextOf("EntryName"), "Mug");
    Press("test_a/boot UI");
    // Boot is the last thing of this delivery, so the step stays on it. In the whole ledger the
    // same step would lead to Cone.
    Press("EntryAfter");
    EXPECT_EQ(TextOf("EntryName"), "Boot") << "only this delivery's things are listed";
    Press("ShutTab/Key");
    // The ledger was opened from the results and not from the pause menu, so shutting it must not
    // leave the game paused.
    EXPECT_FALSE(RM::pauseMenu->GetIsPaused());
    // Having looked at the entries removes the badge that announced them.
    EXPECT_FALSE(Named("NewBadge").IsActive());

    Press("Finish");
    ASSERT_TRUE(Reaches("underground"));
    RunFor(3);
    Press("Underground/Dismiss");
    EXPECT_TRUE(Reaches("test_green")) << "a delivery with no conversation follows at once";
}

TEST_P(BetweenLevelsTest, ThePauseMenusLedgerListsWhatIsDoneAndKeepsItsPlace) {
    Enter("test_green");
    // With delivery 3 current, the ones before it are done. The ledger lists the things of those,
    // and the store's fizz is not among them.
    DataManager::SetCurrentDelivery(3);
    Press("PauseButton");
    Press("Actions/OpenLedger");
    EXPECT_FALSE(Named("Jumps").IsActive());
    EXPECT_FALSE(Named("Page/ListHolder/store/fizz UI").IsActive());
    Press("test_b/gnome UI");
    Press("EntryBefore");
    EXPECT_EQ(TextOf("EntryName"), "Cone");
    EXPECT_EQ(TextOf("FoundAt"), "Second");

    Press("ShutTab/Key");
    // Shutting the ledger leads back to the menu page it was opened from, with the game still
    // paused.
    EXPECT_EQ(RM::pauseMenu->GetState(), NuvOptionsMenu::State::Profile);
    // Cone comes after Mug, Duck and Boot, so its index, counted from 0, is 3.
    EXPECT_EQ(DataManager::GetEncyclopediaIndex(), 3);
    Press("Actions/OpenLedger");
    EXPECT_EQ(TextOf("EntryName"), "Cone");
}

TEST_P(BetweenLevelsTest, AFinishedGameOpensTheWholeLedgerAndEveryDelivery) {
    Enter("titlescreen");
    DataManager::SetGameComplete(1);
    DataManager::SetNewItemsPopupShown(1);
    // Entered a second time so that the title screen starts with the finished save. The popup is
    // marked as shown beforehand, so that it does not stand in the way of the presses.
    Enter("titlescreen");
    RunFor(4);

    Press("Column/Encyclopedia");
    // These buttons jump over entries: the first press goes from Mug past Duck and Boot to Cone.
    // Going back does not retrace the jumps, since from Catapult it lands on Gnome and not on the
    // vest.
    for (const auto& [key, entry] : {std::pair{"PlaceAfter", "Cone"},
                                     {"PlaceAfter", "Hi-vis vest"},
                                     {"PlaceAfter", "Catapult"},
                                     {"PlaceBefore", "Gnome"}}) {
        Press(key);
        EXPECT_EQ(TextOf("EntryName"), entry);
    }
    Press("ShutTab/Key");
    EXPECT_FALSE(RM::pauseMenu->GetIsPaused());

    // Kept so that leaving the level select can be shown to bring back the same track.
    const MusicTrack titleMusic = RM::musicManager->GetCurrentMusic();
    Press("Column/LevelSelect");
    EXPECT_EQ(RM::musicManager->GetCurrentMusic(), MusicTrack::levelselect);
    Press("StopBefore");
    Press("LeaveTab/Key");
    EXPECT_EQ(RM::musicManager->GetCurrentMusic(), titleMusic);

    Press("Column/LevelSelect");
    // The stop chosen before leaving is forgotten, and the window opens on the fourth delivery
    // again.
    EXPECT_EQ(TextOf("Address"), "Fourth");
    Press("StopAfter");
    Press("StopAfter");
    Press("Replay");
    ASSERT_TRUE(Reaches("test_green"));
    // Two stops on from the fourth delivery, index 3, is index 1. Replaying it makes it the
    // current delivery in the save.
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 1);
    EXPECT_FALSE(Named("Replays/Map").IsActive());
}

TEST_P(BetweenLevelsTest, TheStoreLetsThePlayerGoOnlyWithTheVest) {
    Load(R"(
- {use: _Setup}
- {use: Camera/Rig}
- {name: Counter, StoreHelper: {onCompleteStore: Street.SetActive(true)}}
- {name: Street, active: false}
)");
    RunFor(1.2f);
    // Asks the button itself, since it may be on screen and still refuse a press.
    const auto canLeave = [] { return Named<ButtonDeluxe>("Bottom/Leave").GetButtonIsActive(); };
    const auto enter = [this] {
        Named("Counter").Send("PlayStoreRoutine");
        RunFor(4);
    };
    enter();

    Press("Shelves/store/catapult UI");
    // The catapult offers no choice: its window has no Decline, and accepting it does not open the
    // way out.
    EXPECT_FALSE(Named("Answers/Decline").IsActive());
    Press("Answers/Accept");
    Press("Shelves/store/vest UI");
    EXPECT_THAT(TextOf("Box/Description"), testing::HasSubstr("$15."));
    Press("Answers/Decline");
    EXPECT_FALSE(RM::nuvpopup->GetIsShowing());
    Press("Shelves/store/sticker UI");
    Press("Answers/Accept");
    // A second press on something already bought must not open the offer again.
    Press("Shelves/store/sticker UI");
    EXPECT_FALSE(RM::nuvpopup->GetIsShowing()) << "it is owned";
    EXPECT_FALSE(canLeave());

    Press("Shelves/store/vest UI");
    Press("Answers/Accept");
    // Polled, because the balance need not reach its new value in the frame of the purchase.
    EXPECT_TRUE(RunUntil([] { return TextOf("Balance") == "$12"; }));
    Press("Bottom/Leave");
    EXPECT_TRUE(Named("Street").IsActive());
    EXPECT_TRUE(RunUntil([] { return !Named("Store/Shop").IsActive(); }));

    // A second visit starts over, with the full balance and the vest unsold, so leaving is barred
    // again.
    enter();
    EXPECT_EQ(TextOf("Balance"), "$110");
    EXPECT_FALSE(canLeave());
}

using ResultsTest = InterfaceTest;

TEST_F(ResultsTest, AFullBarWaitsForTheLevelUpWindowWhichTakesNoEarlyOrSecondPress) {
    Enter("titlescreen");
    // An index past the list stands for the last delivery, so the results are those of delivery 3.
    DataManager::SetCurrentDelivery(4);
    Enter("results");
    ASSERT_TRUE(RunUntil([] { return Named("Notice").IsActive(); }, 15));
    RunFor(0.5f);
    // Half a second after the window appears is too early. The press must be dropped and not
    // remembered, so the window is still up 3 seconds later and needs the second Claim.
    Press("Claim");
    RunFor(3);
    EXPECT_TRUE(Named("Notice").IsActive());
    EXPECT_FALSE(Named("Finish").IsActive());
    Press("Claim");
    EXPECT_TRUE(RunUntil([] { return Named("Finish").IsActive(); }));
    EXPECT_TRUE(Audio::IsPlaying("mus_results"));

    // A delivery that earns nothing shows neither the last bar again nor another promotion.
    Enter("titlescreen");
    const Ref<NuvDelivery> finished = DataManager::GetDeliveryData(3);
    // Changed on the delivery itself before the results are entered, and put back once they have
    // been checked.
    finished->earnsRaccoonXP = false;
    Enter("results");
    ASSERT_TRUE(RunUntil([] { return Named("Finish").IsActive(); }, 15));
    EXPECT_FALSE(Named("Experience").IsActive());
    EXPECT_FALSE(Named("Notice").IsActive());
    finished->earnsRaccoonXP = true;

    int answers = 0;
    auto& window = Named<NuvRaccoonPopupWindow>("Promotion");
    window.SetPopup(true, true, [&] { ++answers; });
    // After 1.1 seconds the window accepts a close. Of two presses in a row only the first may
    // answer, or whatever follows the window would run twice.
    RunFor(1.1f);
    window.OnPressCloseButton();
    window.OnPressCloseButton();
    EXPECT_EQ(answers, 1);
}

TEST_F(ResultsTest, LeavingInMidCountStopsTheIntroAndItsSound) {
    Enter("results");
    // The fill sound marks the middle of the count, the moment at which the scene is left.
    ASSERT_TRUE(RunUntil([] { return Audio::IsPlaying("xp_fill_loop"); }));
    Enter("titlescreen");
    EXPECT_FALSE(Audio::IsPlaying("xp_fill_loop"));
    RunFor(6);
    // Asks for the object's own flag, because a parent that is switched off would hide a Finish
    // that the intro had turned on after all.
    EXPECT_FALSE(Named("Finish").IsActiveSelf());

    for (const Ref<NuvDelivery> delivery : DataManager::GetDeliveryList())
        delivery->earnsRaccoonXP = false;
    // With no delivery that earns anything there is no total to fill, and the amount must still
    // come out as 0.
    EXPECT_EQ(NuvResults::GetXPBarAmount(), 0);
}

TEST_F(ResultsTest, TheOutroWaitsOutAPause) {
    Enter("results");
    ASSERT_TRUE(RunUntil([] { return Named("Finish").IsActive(); }, 15));
    RunFor(0.5f);
    Press("Finish");
    // Escape comes while the outro is under way. Eight seconds of pause must not change the scene,
    // and the second Escape lets the outro go on.
    PressKey(KeyCode::Escape);
    RunFor(8);
    EXPECT_EQ(Scenes::ActiveName(), "results");
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(Reaches("underground"));
}

using StoreTest = InterfaceTest;

TEST_F(StoreTest, APurchaseAdvancesItsAchievementAndMayOverspend) {
    Enter("titlescreen");
    const std::vector<std::string>& unlocked = RecordUnlocks();
    RM::nuvStore->pointsStart = 5;
    RM::nuvStore->PlayStoreRoutine({});
    RunFor(4);
    Press("Shelves/store/fizz UI");
    // Opening the offer is not a purchase, so nothing is unlocked before Accept.
    EXPECT_THAT(unlocked, testing::IsEmpty());
    Press("Answers/Accept");
    RunFor(1);
    EXPECT_THAT(unlocked, testing::ElementsAre("BUY_ENERGY_DRINK"));
    // The drink costs 7, and 5 - 7 leaves -2: a purchase is not refused for want of money.
    EXPECT_EQ(RM::nuvStore->pointsText->PlainText(), "$-2");
}

TEST_F(StoreTest, GoodsBeyondTheShelvesAreLeftOffAndSaidSo) {
    Load(R"(
- {use: _Setup}
- {use: Camera/Rig}
- {name: Stall, use: Hud/Store, NuvStore: {items: [store/fizz, store/sticker, store/vest, store/catapult, store/fizz]}}
)");
    RunFor(1);
    // The surplus is reported as an error and the store still opens with the first four goods. The
    // fifth is a second fizz.
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_TRUE(std::ranges::any_of(
        errors, [](const std::string& line) { return line.find("5 goods but 4 places") != std::string::npos; }));
    Named<NuvStore>("Stall").PlayStoreRoutine({});
    RunFor(4);
    EXPECT_TRUE(Named("Stall/Shop/Shelves/store/catapult UI").IsActive());
    EXPECT_EQ(Named("Stall/Shop/Shelves").ChildCount(), 6) << "the template, the slots and four goods";
}

using HubTest = InterfaceTest;

TEST_F(HubTest, AnOverrideBeatsTheDebugBlockWhichBeatsTheDeliverysMessage) {
    NuvDialogBlock message, debug, override;
    Enter("underground");
    DataManager::GetDeliveryData(3)->messageBeforePlay = message;
    auto& hub = *World::Find<NuvUndergroundManager>();
    // The message belongs to delivery 3, which is not yet the current one, so there is no block to
    // play.
    EXPECT_FALSE(hub.GetCurrentBlock());

    DataManager::SetCurrentDelivery(4);
    EXPECT_EQ(hub.GetCurrentBlock().Get(), &message) << "an index past the list means the last delivery";
    // The earlier sources stay set as each new one is added, so every check shows one source
    // winning over those below it.
    hub.useDebugBlock = true;
    hub.debugBlock = debug;
    EXPECT_EQ(hub.GetCurrentBlock().Get(), &debug);
    hub.SetCurrentBlockOverride(override);
    EXPECT_EQ(hub.GetCurrentBlock().Get(), &override);
}

} // namespace
