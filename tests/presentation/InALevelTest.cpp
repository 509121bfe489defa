// The cameras and effects together with the real hole and HUD.

#include "core/deliveries/NuvDelivery.h"
#include "core/save/DataManager.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "interface/effects/NuvScreenFade.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/effects/DepthOfField.h"
#include "presentation/StageTest.h"
#include "presentation/camera/CameraLabelUI.h"
#include "presentation/camera/RegisterCamera.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "presentation/cutscenes/HubCollectFrittleShotCutscene.h"

// The constructor opens the level, so a test body starts with the hole already playing. If the
// level does not start, the fatal failure raised in OpenLevel keeps googletest from running the
// body at all.
class InALevel : public StageTest {
protected:
    InALevel() { OpenLevel(); }

    // The place is projected once, before the first event, so press and release share a point even
    // if the camera moves during the frames between them. The two frames after each event let the
    // game see the press before the release comes.
    void Tap(std::string_view name) {
        const Vector2 point{RM::mainCamera->WorldToScreenPoint(PlaceOf(name))};
        for (const InputEvent& event : {InputEvent::TouchBegin(0, point), InputEvent::TouchEnd(0, point)}) {
            Input::Send(event);
            RunFrames(2);
        }
    }

    // Takes the short name and looks under Labels, whereas Tap wants the whole path.
    static CameraLabelUI& Label(std::string_view name) { return Named<CameraLabelUI>(fmt::format("Labels/{}", name)); }
};

TEST_F(InALevel, ALabelPopsUpOverItsPlaceAndLeadsToItsShotAndBack) {
    Shot("Front").Do();
    // The two taps bracket the moment the label appears: one 0.9 s after the shot is asked for
    // must do nothing, one about half a second later must lead to Side.
    RunFor(0.9f);
    Tap("Labels/Sign");
    EXPECT_EQ(Director().GetLastBTC(), Ref(Shot("Front"))) << "it has not popped up yet";
    RunFor(0.5f);
    Tap("Labels/Sign");
    EXPECT_EQ(Director().GetLastBTC(), Ref(Shot("Side")));
    EXPECT_FALSE(Label("Sign").IsVisible());

    RunFor(1.5f);
    Tap("Labels/Back");
    EXPECT_EQ(Director().GetLastBTC(), Ref(Shot("Front")));
}

TEST_F(InALevel, ALabelStaysAwayWhenCancelledOrForcedOffAndLeavesNothingInTheHud) {
    Shot("Front").Do();
    // Half a second is too short for Sign to have popped up, so going to Side has to cancel a
    // popup still pending. The wait after it runs past the moment when Sign would have shown.
    RunFor(0.5f);
    Shot("Side").Do();
    RunFor(1);
    EXPECT_FALSE(Label("Sign").IsVisible());

    // Forced off before Front is asked for again. Sign serves as the control: it shows after 1.1
    // s, so Circle's absence is not just a matter of waiting too briefly.
    Label("Circle").ForceDisable();
    Shot("Front").Do();
    RunFor(1.1f);
    EXPECT_TRUE(Label("Sign").IsVisible());
    EXPECT_FALSE(Label("Circle").IsVisible());

    // The visual is found by its own name and kept as a Ref, which turns false once its object is
    // gone. The last check relies on that, because a plain reference would dangle after the scene
    // change.
    const Ref<SceneObject> visual = Named("CameraLabelTextButton_THE HUT");
    Named("Labels").SetActive(false);
    EXPECT_FALSE(visual->IsActive());
    LoadScene("camera_stage");
    EXPECT_TRUE(RM::hudCamera);
    EXPECT_FALSE(visual);
}

TEST_F(InALevel, DrivingIntoATriggerPlaysItsShotAndTakesTheHoleAlong) {
    // Frozen before the teleport, so that the hole is inside the trigger without setting it off.
    // Releasing it there, with no further move, must be enough to start the shot.
    RM::holeMovement->DisableMovement(true);
    RM::holeMovement->TeleportTo(PlaceOf("Threshold"));
    RunFor(0.5f);
    EXPECT_FALSE(Director().GetMoving()) << "a frozen hole does not count";

    RM::holeMovement->DisableMovement(false);
    RunFor(3);
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Side")));
    // The height is flattened to 0 first, so the comparison covers just the ground position.
    EXPECT_THAT(WithY(RM::holePos, 0), IsWithin(0.2f, Vector3(3, 0, 4)));
}

TEST_F(InALevel, TheCameraLeansTowardsAHoleAtTheEdgeAndFocusesOnIt) {
    Named<RegisterCamera>("Main Camera").SetupDepthOfField();
    for (const float side : {-1.0f, 1.0f}) {
        RM::holeMovement->TeleportTo({side * 10.3f, 0, 0});
        RunFor(4);
        // A lean to the left may be reported as 359.6 degrees as well as -0.4. DeltaAngle gives
        // -0.4 for both, which can then be compared with side * 0.4.
        EXPECT_NEAR(DeltaAngle(0, RM::mainCamera->Owner().LocalEulerAngles().y), side * 0.4f, 0.1f);
        EXPECT_THAT(PlaceOf("_DofCursor"), IsAt(RM::holePos));
    }
}

TEST_F(InALevel, ACutsceneHoldsTheHoleStill) {
    // With no camera to go to, the shot has nothing but its own duration to hold the hole. The
    // checks at 1.9 s and 2.1 s bracket the release.
    Named<GameCutscene>("Reveal").shots[0].btc = nullptr;
    Named<GameCutscene>("Reveal").OnPlay();
    RunFor(1.9f);
    EXPECT_TRUE(RM::holeMovement->GetDisableMovement());
    RunFor(0.2f);
    EXPECT_FALSE(RM::holeMovement->GetDisableMovement());
}

TEST_F(InALevel, TheEndingFliesItsPathAndLeavesTheLevel) {
    // Here the destination comes from the current delivery. The next test sets nextScene on the
    // ending itself instead.
    DataManager::GetCurrentDeliveryData()->nextScene = "camera_stage";
    Named<HubCollectFrittleShotCutscene>("Ending").OnPlayCutscene();
    // Flyover is the current shot at 0.9 s and Side at 1.1 s, so the change falls between the two
    // checks.
    RunFor(0.9f);
    EXPECT_EQ(Director().GetLastBTC(), Ref(Shot("Flyover")));
    RunFor(0.2f);
    EXPECT_EQ(Director().GetLastBTC(), Ref(Shot("Side")));
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "camera_stage"; }));
}

TEST_F(InALevel, TheEndingMayRollCreditsToItsOwnMusicAndLeadAnywhere) {
    Add(R"(
- name: Credits
  CreditsScreen: {creditsBox: Names, creditsText: Names, creditsStart: Low, creditsEnd: High, preCreditDelay: 0.1}
  children: [{name: Names, StyledText: {text: Everybody}}, {name: Low}, {name: High, at: [0, 10, 0]}]
)");
    auto& ending = Named<HubCollectFrittleShotCutscene>("Ending");
    ending.playCredits = ending.setMusic = true;
    ending.cutsceneMusic = MusicTrack::farewell;
    ending.nextScene = "camera_stage";
    // Stretches the flight to 30 s, far beyond the 2.1 s watched below, so the camera path is
    // still under way when the credits are checked.
    Shot("Flyover").pathTime = 30;
    const Vector3 before = RM::holePos;
    ending.OnPlayCutscene();
    RunFor(2.1f);
    // After the delay of 0.1 s the names have rolled for about 2 s and stand at 2, roughly one
    // unit a second on their way from Low at 0 to High at 10.
    EXPECT_NEAR(PlaceOf("Names").y, 2, 0.1f);
    EXPECT_TRUE(Audio::IsPlaying("mus_farewell"));
    EXPECT_THAT(RM::holePos, IsAt(before));

    // Ended by hand rather than by waiting for the long flight to finish.
    ending.OnCutsceneEnd();
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "camera_stage"; }));
}

TEST_F(InALevel, TwoTouchesWithinALabelsDelayClickOnce) {
    int clicks = 0;
    Label("Circle").onClick.Add(Label("Circle"), [&] { ++clicks; });
    // Each round takes 0.3 s and a few frames, so the second touch arrives well inside the
    // one-second delay of the first. No click has been delivered when the loop ends, and just one
    // must follow.
    Label("Circle").invokeDelay = 1;
    Label("Circle").SetVisible(true);
    for (int touch = 0; touch < 2; ++touch) {
        RunFor(0.3f);
        Tap("Labels/Circle");
    }
    EXPECT_EQ(clicks, 0);
    RunFor(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InALevel, AnOpeningCutFadesInAndSetsTheHolesSpeedUntilTheSwapButtonLeavesIt) {
    // The same message is sent again after the cut. Only the result of that second one is checked:
    // it must bring the camera to Front and the speed modifier back to 1.
    Named("Swap").Send("FinishHold");
    Add(R"(
- name: Establishing
  use: Camera/Cut
  at: [0, 30, -40]
  ButtonToCam: {triggerOnSceneStart: true, fadeIn: true, overrideHoleSpeed: true, holeSpeedOverride: 0.25}
)");
    // A few frames are enough because this is a cut: the eye must already be in place while the
    // fade, just begun, still covers more than 0.9 of the view.
    RunFrames(2);
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Establishing")));
    EXPECT_GT(RM::screenFade->GetFade(), 0.9f);
    EXPECT_EQ(RM::levelSettings->GetHoleSpeedModifier(), 0.25f);

    Named("Swap").Send("FinishHold");
    Settle();
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Front")));
    EXPECT_EQ(RM::levelSettings->GetHoleSpeedModifier(), 1);
}
