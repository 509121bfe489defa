/*
 * Plays camera shots on a small stage and checks where the view goes, when it comes to rest and
 * what else reacts. Do plays a single shot, while NextCamera and GoToCamera go through the
 * director's numbered list; tests then let time pass with RunFor or Settle and compare the eye
 * with the place of the shot. The later tests watch the walls around the picture, the components
 * that react to the shot's index, and a clickable arrow.
 */
#include "core/Layer.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/Joint.h"
#include "presentation/StageTest.h"
#include "presentation/camera/CameraLevelBoundaries.h"
#include "presentation/camera/SetCollisionOnCameraMove.h"
#include "presentation/cameraControls/CameraMoveButton.h"
#include "support/LevelTest.h"

using testing::ElementsAre, testing::HasSubstr;

using CameraMoves = StageTest;

TEST_F(CameraMoves, AnEaseTakesItsTimeAndTheShotsLens) {
    OpenStage();
    Director().NextCamera();
    // The ease lasts 2 seconds: half the way after 1, still moving at 1.95, at rest at 2.05.
    RunFor(1);
    EXPECT_THAT(Eye(), IsWithin(0.3f, (PlaceOf("Front") + PlaceOf("Side")) / 2.0f));
    RunFor(0.95f);
    EXPECT_TRUE(Director().GetMoving());
    RunFor(0.1f);
    EXPECT_FALSE(Director().GetMoving());
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Side")));
    EXPECT_FLOAT_EQ(RM::mainCamera->fieldOfView, 40);

    Named("Side").Translate(Vec3::UP);
    RunFrames();
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Side"))) << "at rest it stays glued to its shot";
}

TEST_F(CameraMoves, NoTimeMeansAtOnceEvenInAPause) {
    OpenStage();
    Time::SetScale(0);
    // The ease and the end of the shake get 0 while the clock stands still; a change that waited
    // for time to pass would not arrive.
    Shot("Side").easeSpeed = 0;
    Director().NextCamera();
    Director().ShakeSequenceStart(4, 0, 0);
    RunFrames();
    Director().ShakeSequenceEnd(0);
    RunFrames();
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Side")));
    EXPECT_FLOAT_EQ(RM::mainCamera->fieldOfView, 40);

    Time::SetScale(1);
    RunFor(1);
    EXPECT_THAT(RM::mainCamera->Owner().LocalPosition(), IsAt(Vec3::ZERO));
}

TEST_F(CameraMoves, AnArcSwingsRoundWhatItWouldOtherwiseFlyOver) {
    OpenStage();
    Director()._useSmartCamSystem = true;
    Director().GoToCamera(2);
    RunFor(1);
    // One second in, the eye has swung more than 12 to the side, and the hut is still near the
    // middle of the picture.
    EXPECT_GT(std::abs(Eye().x), 12);
    const Vector3 hut = RM::mainCamera->WorldToViewportPoint(PlaceOf("Hut"));
    EXPECT_THAT(Vector3(hut.x, hut.y, 0), IsWithin(0.2f, Vector3(0.5f, 0.5f, 0)));
}

TEST_F(CameraMoves, APathIsFlownThenSettledOn) {
    OpenStage();
    Shot("Flyover").Do();
    float nearestToNode = INFINITE;
    const float began = Time::Now();
    ASSERT_TRUE(RunUntil([&] {
        // Sampled again and again on the way, since the flight passes the node without ending
        // there.
        nearestToNode = std::min(nearestToNode, Distance(Eye(), Vector3(-14, 16, -8)));
        return !Director().GetMoving();
    }));
    EXPECT_NEAR(Time::Now() - began, 4 + 3, 0.05f);
    EXPECT_LT(nearestToNode, 3);
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Flyover")));
    EXPECT_LT(Angle(RM::mainCameraHolder->Forward(), Named("Flyover").Forward()), 0.5f);
}

TEST_F(CameraMoves, AFollowShotIsChasedAndNeverCompletes) {
    OpenStage();
    Shot("Chase").Do();
    Named("Walker").Translate({5, 0, 0});
    RunFor(6);
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Chase")));
    // A follow shot has no end: the eye has arrived but still counts as moving, so waiting for
    // rest would not finish here.
    EXPECT_TRUE(Director().GetMoving());
}

TEST_F(CameraMoves, AFollowShotComesInFrontOfAWallOfItsLayersAndBackOutOnceItIsGone) {
    // The first pass shows that the wall does nothing by itself; the second names its layer in
    // keepOutOf. OpenStage starts both from a fresh stage.
    for (const bool keepsOut : {false, true}) {
        SCOPED_TRACE(keepsOut);
        OpenStage();
        Add("[{name: Wall, layer: Scenery, at: [-3, 5, -9], BoxCollider: {size: [8, 20, 0.5]}}]");
        if (keepsOut)
            Shot("Chase").keepOutOf = LayerMask::Of(Layers::Named("Scenery"));
        Shot("Chase").Do();
        RunFor(4);
        const Vector3 followed = PlaceOf("Walker"), chase = PlaceOf("Chase");
        if (!keepsOut) {
            EXPECT_THAT(Eye(), IsAt(chase));
            continue;
        }
        // The wall is 0.5 deep, so its front face lies at -9 + 0.25 = -8.75, and the eye must be
        // past -8.45.
        EXPECT_GT(Eye().z, -9 + 0.25f + 0.3f) << "in front of the wall, with room for the near plane";
        // Goes from the followed object towards the shot by the eye's own distance; landing on the
        // eye shows that it lies on that line.
        EXPECT_LT(Distance(Eye(), followed + Normalized(chase - followed) * Distance(Eye(), followed)), 0.01f)
            << "on the line from what it follows";
        Named("Wall").SetActive(false);
        RunFor(4);
        EXPECT_THAT(Eye(), IsAt(chase));
    }
}

TEST_F(CameraMoves, ACutChainsOnAndALoopOfCutsIsBroken) {
    OpenStage();
    Shot("Door").chainTo = Shot("Side");
    Shot("Door").Do();
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Door")));
    EXPECT_EQ(Director().GetLastBTC(), Ref(Shot("Side")));
    RunFor(1);
    EXPECT_THAT(Eye(), IsWithin(0.4f, (PlaceOf("Door") + PlaceOf("Side")) / 2.0f));

    Shot("Side").type = CamMoveType::cut;
    Shot("Side").chainTo = Shot("Door");
    // Door and Side are now cuts that name each other and would go round for ever; the chain is
    // broken with an error and leaves the camera at Side.
    Shot("Door").Do();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lead back")));
    EXPECT_FALSE(Director().GetMoving());
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Side")));
}

TEST_F(CameraMoves, OnlyTheListMovesTheIndex) {
    OpenStage();
    int plays = 0;
    Shot("Behind").onPlay.Add(Shot("Behind"), [&] { ++plays; });

    Shot("Behind").Do();
    EXPECT_EQ(Director().GetIndex(), 0);
    // Do counts two plays, GoToCamera one more, and just the latter moves the index.
    EXPECT_EQ(plays, 2);
    Director().GoToCamera(2);
    EXPECT_EQ(plays, 3);
    Settle();

    TakeWarnings();
    Director().NextCamera();
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no more cameras")));
    // The list ends at index 2. Numbers outside it and an empty shot must neither change the index
    // nor start a move.
    Director().GoToCamera(3);
    Director().GoToCamera(-1);
    Director().Setup(7);
    Director().MoveCamera(nullptr);
    EXPECT_EQ(Director().GetIndex(), 2);
    EXPECT_FALSE(Director().GetMoving());
}

TEST_F(CameraMoves, AShotSendsOneDelayedActionAndMayRetire) {
    OpenStage();
    ButtonToCam& door = Shot("Door");
    door.actionReceiver = Named("Director");
    door.action = "NextCamera";
    door.actionDelay = 2;
    door.Do();
    RunFor(1);
    door.onlyPlayOnce = true;
    // The second Do must not add a second NextCamera: with two of them the index would end at 2
    // instead of 1.
    door.Do();
    RunFor(0.9f);
    EXPECT_EQ(Director().GetIndex(), 0);
    RunFor(2);
    EXPECT_EQ(Director().GetIndex(), 1);

    door.Do();
    EXPECT_EQ(Director().GetLastBTC(), Ref(Shot("Side")));
}

TEST_F(CameraMoves, TheOutroRisesAndASecondDirectorKeepsOutOfIt) {
    OpenStage();
    Add("- {name: Understudy, CameraManager: {}}");
    Director().PlayOutroChapter();
    Director().Shake();
    RunFrames();
    EXPECT_LT(RM::mainCamera->Owner().LocalPosition().y, -0.05f);
    Settle();
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Front") + Vec3::UP * 30.0f));
}

TEST_F(CameraMoves, TheIntroSweepsInFromTheLeftAndALevelsOutroOnlyLeavesAMark) {
    OpenStage();
    Named("Director").Send("PlayIntroLevel");
    RunFrames();
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Front") + Vec3::LEFT * 30.0f));
    Settle();
    Named("Director").Send("PlayOutroLevel");
    RunFor(1);
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Front")));
    EXPECT_THAT(PlaceOf("New Cam"), IsAt(Eye() + Vec3::RIGHT * 30.0f));
    EXPECT_FALSE(Named<Camera>("New Cam").IsEnabled());
}

TEST_F(CameraMoves, AShakeSequenceSwellsAndDiesWithoutMovingTheHolder) {
    OpenStage();
    const auto widestIn = [&](int frames) {
        float widest = 0;
        while (frames--) {
            RunFrames();
            // Measured inside the holder, so the size of the shake is seen apart from movement of
            // the whole rig.
            widest = std::max(widest, Length(RM::mainCamera->Owner().LocalPosition()));
        }
        return widest;
    };
    Director().ShakeSequenceStart(4, 0.1f, 2);
    const float early = widestIn(20);
    EXPECT_GT(widestIn(160), 3 * early);
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Front")));

    Director().ShakeSequenceEnd(0.6f);
    EXPECT_GT(widestIn(80), 0.02f);
    EXPECT_LT(widestIn(20), 0.001f);
}

using CameraWalls = StageTest;

TEST_F(CameraWalls, KeepAThrownCrateInThePictureOfAnyShot) {
    for (const char* shot : {"Front", "Side", "Behind"}) {
        for (const Vector3 way : {Vec3::LEFT, Vec3::RIGHT, Vec3::BACK}) {
            OpenStage();
            Shot(shot).Do();
            Settle();
            Named("Crate").SetPosition({0, 0.5f, 2});
            // The direction is taken from the view, flattened and brought back to length 1, so
            // that the throw is level and 25 fast even from a camera that looks down.
            const Vector3 heading = Normalized(WithY(RM::mainCameraHolder->TransformDirection(way), 0));
            Named<Rigidbody>("Crate").SetVelocity(heading * 25.0f);

            const auto isLost = [] {
                const Vector3 seen =
                    RM::mainCamera->WorldToViewportPoint(Named<Rigidbody>("Crate").WorldCenterOfMass());
                // Viewport coordinates run from 0 to 1 across the picture. The upper edge is left
                // out, so a crate that flies high does not count as lost.
                return seen.x < 0 || seen.x > 1 || seen.y < 0;
            };
            EXPECT_FALSE(RunUntil(isLost, 2)) << shot << ", thrown " << way.x << " " << way.z;
        }
    }
}

TEST_F(CameraWalls, CollideOnlyWhileTheCameraRestsAndUntilDisabled) {
    OpenStage();
    const auto layer = [] { return Named("CameraBoundNear").Layer(); };
    EXPECT_EQ(layer(), Layer::Sky);
    Director().NextCamera();
    RunFor(1);
    EXPECT_EQ(layer(), Layer::SkyOff);
    Settle();
    EXPECT_EQ(layer(), Layer::Sky);

    RM::cameraBounds->Disable();
    Director().NextCamera();
    Settle();
    EXPECT_EQ(layer(), Layer::SkyOff);
}

using CameraReactions = StageTest;

TEST_F(CameraWalls, AreAwayWhileInactiveAndCatchUpWithTheCameraAfterwards) {
    OpenStage();
    const SceneObject& wall = Named("CameraBoundNear");
    RM::cameraBounds->SetisActive(false);
    EXPECT_FALSE(wall.IsActive());
    Director().NextCamera();
    Settle();
    RM::cameraBounds->SetisActive(true);
    RunFrames(3);
    EXPECT_TRUE(wall.IsActive());
    EXPECT_EQ(wall.Layer(), Layer::Sky);
    EXPECT_NEAR(wall.Position().y, 0, 0.01f);
}

TEST_F(CameraReactions, CollidersAndChildrenFollowTheIndexUnlessLocked) {
    OpenStage();
    Add(R"(
- name: Early
  SetCollisionOnCameraMove: {cameras: [false, true, false], camerasForSetActive: [false, true, true]}
  children: [{name: Fence, BoxCollider: {}}]
- name: Late
  BoxCollider: {}
  SetCollisionOnCameraMove: {cameras: [false, true], camerasForSetActive: [true, true], waitForCameraMoveComplete: true}
)");
    const auto isSolid = [](const char* name) { return Named<Collider>(name).IsRunning(); };
    EXPECT_FALSE(Named("Fence").IsActive());

    // The lists are read by index. At index 1 Fence turns solid at once, while Late waits until
    // the move ends.
    Director().NextCamera();
    EXPECT_TRUE(isSolid("Fence"));
    EXPECT_FALSE(isSolid("Late"));
    Settle();
    EXPECT_TRUE(isSolid("Late"));

    // Turns collision on and locks it: index 2 has false for Fence, which counts again after the
    // unlocking call and the next move.
    SetCollisionOnCameraMove::ForceSetAllCollision(true, true);
    Director().NextCamera();
    EXPECT_TRUE(isSolid("Fence"));
    SetCollisionOnCameraMove::ForceSetAllCollision(true, false);
    Director().GoToCamera(2);
    Settle();
    EXPECT_FALSE(isSolid("Fence"));
    EXPECT_TRUE(isSolid("Late")) << "it has no entry for this shot";
}

TEST_F(CameraReactions, PhysicsIsReleasedAtOrPastItsShot) {
    OpenStage();
    Add(R"(
- {name: Lamp, use: Stage/Crate, at: [0, 5, -3], FixedJoint: {}}
- {name: Lid, use: Stage/Crate, at: [-3, 5, -3], Rigidbody: {isKinematic: true}}
- SetPhysicsOnCameraMove: {activateOnCam: 1, makeNotKinematic: Lid, destroyJoints: Lamp, activationDelay: 1.5}
)");
    RunFor(1);
    EXPECT_NEAR(PlaceOf("Lid").y, 5, 0.01f);
    // Goes from 0 straight to 2; being past index 1 is enough. The Lid falls at once, the Lamp
    // after the delay of 1.5 seconds: it still hangs at 1.4 and is down at 2.9.
    Director().GoToCamera(2);
    RunFor(1.4f);
    EXPECT_LT(PlaceOf("Lid").y, 1);
    EXPECT_NEAR(PlaceOf("Lamp").y, 5, 0.1f);
    RunFor(1.5f);
    EXPECT_LT(PlaceOf("Lamp").y, 1);
}

TEST_F(CameraReactions, AnObjectThatStaysInATriggerMovesTheLevelOnOnce) {
    OpenStage();
    Add(R"(
- {name: Parcel, use: Stage/Crate, at: [-3, 0, 0]}
- {at: [-3, 0, 0], BoxCollider: {size: 3, isTrigger: true}, MoveCameraOnObjectEnterTrigger: {triggerObj: Parcel}}
)");
    // 1.8 seconds inside are too short. Five more bring one step, not two, although the parcel
    // stays.
    RunFor(1.8f);
    EXPECT_EQ(Director().GetIndex(), 0);
    RunFor(5);
    EXPECT_EQ(Director().GetIndex(), 1);
}

TEST_F(CameraReactions, TwoGroupsPassThroughEachOtherUntilTheirShot) {
    OpenStage();
    Add(R"(
- {name: Shelf, at: [-3, 2, 0], BoxCollider: {size: [2, 0.5, 2]}}
- {name: Parcel, use: Stage/Crate, at: [-3, 3, 0]}
- name: Rule
  SetPhysicsOnCameraMove: {activateOnCam: 1, ignoreCollisionsOnStart: [Shelf, Parcel], respectCollisionsOnCam: true}
)");
    Named("Rule").Send("IgnoreCollisions");
    RunFor(1.5f);
    EXPECT_LT(PlaceOf("Parcel").y, 0.5f);

    Director().NextCamera();
    RunFor(1);
    Named("Parcel").SetPosition({-3, 3, 0});
    RunFor(1.5f);
    // Now the parcel rests on the shelf, whose top is at 2 + 0.25.
    EXPECT_NEAR(PlaceOf("Parcel").y, 2.25f, 0.1f);
}

using CameraArrows = LevelTest;

TEST_F(CameraArrows, APressedArrowWhooshesTurnsAndSwingsBackAndItsGroupHides) {
    LoadLevel(R"(
        - name: Arrows
          CamNavButtons: {navButtons: [Arrow]}
          children:
            - {name: Arrow, at: [4, 1, 2], turn: [0, 30, 0], layer: Button, BoxCollider: {},
               CameraMoveButton: {rotAmt: 90, spinSpeed: 4, scaleAmt: 0}})");
    SceneObject& arrow = Named("Arrow");
    Input::Send(InputEvent::MouseMove(OnScreen(arrow.Position())));
    RunFrames();
    Input::Send(InputEvent::Mouse(MouseButton::Left, true));
    RunFrames();
    EXPECT_TRUE(Audio::IsPlaying("Woosh"));
    // From 30 the turn of 90 leads to 120 and then swings back; one frame later it must still be
    // above 90.
    EXPECT_GT(arrow.EulerAngles().y, 90) << "turned at once, and on its way back";
    Input::Send(InputEvent::Mouse(MouseButton::Left, false));
    RunFor(2);
    EXPECT_NEAR(arrow.EulerAngles().y, 30, 0.5f);

    Named<CamNavButtons>("Arrows").SetNavButtons(false);
    EXPECT_FALSE(arrow.IsActive());
}
