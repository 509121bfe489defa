/*
 * Plays a small level from its opening card to the win, the saved progress and the scene that
 * follows. LoadLevel builds the same camera, ground and prize for each test and takes extra
 * LevelSettings as text, so that a test states just what differs. A win comes either from the
 * count, by setting numCollected by hand and running frames, or straight from OnWin or a button.
 * Tests of the card wait for it with CardShows before they click or read its texts.
 */
#include "core/CoreTest.h"
#include "core/RM.h"
#include "core/buttons/ButtonLevelComplete.h"
#include "core/buttons/ButtonStartLevel.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/flow/SceneManager.h"
#include "core/level/Game.h"
#include "core/level/LevelSettings.h"
#include "core/save/DataManager.h"
#include "core/services/ApplicationUtil.h"
#include "hole/FallState.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/text/StyledText.h"
#include "presentation/camera/CameraManager.h"

namespace {

class LevelFlowTest : public CoreTest {
protected:
    /// A camera that looks down on the origin from [0, 20, -20] with a lens of 38 degrees, and a prize there which
    /// stays where it is put.
    void LoadLevel(std::string_view levelSettings = "") {
        // The dist is the length of (0, 20, -20), the root of 800 or 28.284271, which with the 45
        // degree turn puts the camera at that point. Doubled braces are literal ones for fmt. The
        // extra settings fill the last placeholder; when there are none, a trailing comma is left,
        // which YAML allows.
        Load(fmt::format(R"(
            - {{use: Camera/Rig}}
            - {{use: Camera/Shot, turn: [45, 0, 0], CamLookTarget: {{targetPos: [0, 0, 0], dist: 28.284271}},
               Camera: {{fieldOfView: 38}}}}
            - {{name: Ground, layer: Ground, at: [0, -0.5, 0], BoxCollider: {{size: [200, 1, 200]}}}}
            - name: Prize
              model: junk_gnome
              BoxCollider: {{}}
              Rigidbody: {{isKinematic: true}}
              FallState: {{winOnCollected: true, detailObject: false, freezeUntilGameStart: true}}
            - {{name: Fanfare, active: false}}
            - LevelSettings: {{deliveryData: story/first, delayIntro: true, cameras: Shot, holeOpenPosition: [4, 3], {}}}
            )",
                         levelSettings));
    }

    // Runs the world until the calendar animates. The result is false if that doesn't happen in
    // time, so callers assert it before they touch the card.
    [[nodiscard]] bool CardShows() {
        return RunUntil([] { return RM::calendar->animating; });
    }
};

TEST_F(LevelFlowTest, EachCardWaitsForAPressAndThenTheHoleOpens) {
    for (const char* look : {"Location", "Underground", "App"}) {
        SCOPED_TRACE(look);
        LoadLevel(fmt::format("locationType: {}", look));
        ASSERT_TRUE(CardShows());
        EXPECT_LT(Distance(RM::mainCameraHolder->Position(), {0, 20, -20}), 0.001f) << "at the first shot";
        EXPECT_FLOAT_EQ(RM::mainCameraHolder->GetInChildren<Camera>()->fieldOfView, 38) << "with its lens";
        // Five seconds without a press must change nothing, so the card can't be on a timer.
        RunFor(5);
        EXPECT_TRUE(RM::calendar->holder->IsActive());
        EXPECT_FALSE(RM::levelSettings->GetIsPlaying());

        Click();
        // The two runs bracket the start: not yet playing 1.8 seconds after the click, playing by
        // 2.2.
        RunFor(1.8f);
        EXPECT_FALSE(RM::levelSettings->GetIsPlaying());
        RunFor(0.4f);
        EXPECT_TRUE(RM::levelSettings->GetIsPlaying());
        EXPECT_FALSE(RM::calendar->holder->IsActive());
        // The two numbers of holeOpenPosition are x and z, so [4, 3] means (4, 0, 3). The height
        // is flattened, as only the place on the ground matters here.
        EXPECT_LT(Distance(WithY(RM::holePos, 0), {4, 0, 3}), 0.2f);
        EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 0.6f);
    }
}

TEST_F(LevelFlowTest, TheOrderNamesThePlaceAndTheControlsInUse) {
    const struct {
        const char* cardAction;
        const char* purpose;
    } cases[] = {{"", "to send the hole"}, {"TUTORIAL_START_DRONE", "to start the drone"}};
    for (const auto& [cardAction, purpose] : cases) {
        SCOPED_TRACE(purpose);
        Relaunch();
        // Set before the level is built, because the level's deliveryData names this same
        // delivery.
        Content::Load<NuvDelivery>("story/first")->cardActionID = cardAction;
        LoadLevel("locationType: App");
        ASSERT_TRUE(CardShows());
        // Bound once and read again after each input, so the text has to change on the card that
        // is already showing.
        const StyledText& hint = *RM::calendar->appControlInfoText;
        RunFrames();
        EXPECT_EQ(RM::calendar->appLocationNameText->PlainText(), "The River");
        EXPECT_EQ(hint.PlainText(), fmt::format("Click {}", purpose));

        Input::Send(InputEvent::GamepadConnected(0));
        Input::Send(InputEvent::GamepadStick(0, Stick::Left, {1, 0}));
        RunFrames(3);
        EXPECT_EQ(hint.PlainText(), fmt::format("Press A {}", purpose));
        // One key press takes the hint away from the gamepad. Mouse and keyboard are worded apart:
        // "Click" before, "Press Space" now.
        Input::Send(InputEvent::Key(KeyCode::W, true));
        RunFrames(3);
        EXPECT_EQ(hint.PlainText(), fmt::format("Press Space {}", purpose));

        ApplicationUtil::spoofing() = {.debugSpoofPlatform = true, .debugPlatform = RuntimePlatform::Android};
        EXPECT_EQ(Calendar::GetAppControlInfoString(), fmt::format("Tap the screen {}", purpose));
        // Cleared by hand, since the spoofing is shared state and does not belong to the level.
        ApplicationUtil::spoofing() = {};
    }
}

TEST_F(LevelFlowTest, AWinObjectInSightOrInTheAirHoldsUpTheWin) {
    // From the camera at (0, 20, -20) to (0, -4, 4) is (0, -24, 24), straight along the 45 degree
    // view, so the first two prizes are in the middle of the picture. There the win is held up at
    // a height of -3.9 and let through at -4. At x = 300, far outside the picture, a height of 6
    // still holds it up, while 5, 0 and 800 do not.
    const std::pair<Vector3, bool> cases[] = {
        {{0, -3.9f, 4}, false}, {{0, -4, 4}, true},    {{300, 6, 0}, false},
        {{300, 5, 0}, true},    {{300, 800, 0}, true}, {{300, 0, 0}, true},
    };
    for (const auto& [position, wins] : cases) {
        SCOPED_TRACE(fmt::format("x {}, y {}", position.x, position.y));
        LoadLevel("overrideLevelCompleteEvent: Fanfare.SetActive(true)");
        Named("Prize").SetPosition(position);
        RunFrames();
        EXPECT_FALSE(RM::game->win);

        // The one prize is counted by hand, so that its position alone decides the win.
        RM::game->numCollected = 1;
        RunFrames();
        EXPECT_EQ(RM::game->win, wins);
        EXPECT_EQ(Named("Fanfare").IsActive(), wins);
        // The override event takes the place of the scene change: the Fanfare comes on and no load
        // begins.
        EXPECT_FALSE(RM::sceneManager->GetIsLoadingScene());
    }
}

TEST_F(LevelFlowTest, ALevelThatWinsByItsOwnGagIsNotWonByTheCount) {
    LoadLevel("winWhenAllCollected: false");
    // Deep enough that its place cannot hold up a win, which leaves winWhenAllCollected as the
    // only reason for none.
    Named("Prize").SetPosition({0, -10, 0});
    RM::game->numCollected = 1;
    RunFor(1);
    EXPECT_FALSE(RM::game->win);
    RM::game->OnWin();
    EXPECT_TRUE(RM::game->win);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "results"; }));
}

TEST_F(LevelFlowTest, AWinIsSavedAtOnceAndLeadsToTheNextScene) {
    LoadLevel();
    RM::game->OnWin();
    // A repeated win must not move the saved delivery on to 2.
    RM::game->OnWin();
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 1);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "results"; }));
    // The level's objects went with its scene, so these references must read as empty and not
    // point at what is gone.
    EXPECT_FALSE(RM::game || RM::hole || RM::levelSettings);
}

TEST_F(LevelFlowTest, ADeliveryWithNoNextSceneIsStillRecorded) {
    LoadLevel();
    DataManager::SetCurrentDelivery(2);
    RM::levelSettings->deliveryData = DataManager::GetCurrentDeliveryData();
    RM::levelSettings->deliveryData->nextScene.clear(); // The list gives every delivery one.
    // The missing scene stops the load but not the save: the delivery still moves from 2 to 3.
    RM::game->OnWin();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("You need to assign a next scene in Delivery Data"));
    EXPECT_FALSE(RM::sceneManager->GetIsLoadingScene());
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 3);
}

TEST_F(LevelFlowTest, RestartingMakesAFreshHoleAndPutsTheCardAway) {
    LoadLevel();
    ASSERT_TRUE(CardShows());
    RunFor(1);
    // A Ref reads as false once its object is destroyed, which is how the check below tells a new
    // hole from the old one.
    const Ref<SceneObject> oldHole = RM::hole;
    RM::game->ResetGame();
    RunFor(1.2f);
    EXPECT_TRUE(RM::hole && !oldHole);
    // The prize is counted afresh; a count carried over the restart would give 2.
    EXPECT_EQ(RM::game->numCollectibles, 1);
    EXPECT_FALSE(RM::calendar->holder->IsActive());
}

TEST_F(LevelFlowTest, OneButtonStartsTheLevelAndAnotherEndsItOnce) {
    LoadLevel("displayLocationAtStart: false, music: amble");
    SceneObject& buttons = World::Create("Buttons");
    // With no card to click, the level still must not start by itself.
    RunFor(3);
    EXPECT_FALSE(RM::levelSettings->GetIsPlaying());

    buttons.Add<ButtonStartLevel>().Do();
    RunFor(3);
    EXPECT_TRUE(RM::levelSettings->GetIsPlaying() && Audio::IsPlaying("mus_amble"));
    EXPECT_EQ(RM::cameraManager->GetIndex(), 0);

    ButtonLevelComplete& finish = buttons.Add<ButtonLevelComplete>();
    finish.Do();
    RunFor(0.8f);
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 1);
    EXPECT_TRUE(RM::holeMovement->GetDisableMovement());
    EXPECT_LT(RM::holeScale->GetScale(), 0.2f);

    // Movement is switched back on by hand to make a second ending visible: if the repeated Do had
    // an effect, it would be disabled again.
    RM::holeMovement->DisableMovement(false);
    finish.Do();
    EXPECT_FALSE(RM::holeMovement->GetDisableMovement());
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "results"; }));
}

TEST_F(LevelFlowTest, ALateWinObjectRaisesTheCountButItsPlaceIsNeverTested) {
    LoadLevel();
    // Cloned before the prize is moved, so the copy stays at the origin, in the middle of the
    // camera's picture, while the prize itself drops out of the way.
    SceneObject& latecomer = World::Instantiate(Named("Prize"));
    Named("Prize").SetPosition({0, -10, 0});
    RM::game->AddCollectible(latecomer.Get<FallState>());
    for (const int collected : {1, 2}) {
        RM::game->numCollected = collected;
        RunFrames();
        // AddCollectible raised the total to two, so one collected is not enough. At two the level
        // is won although the latecomer is still in view.
        EXPECT_EQ(RM::game->win, collected == 2);
    }
}

} // namespace
