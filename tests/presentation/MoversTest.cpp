/*
 * Builds small scenes from YAML strings, runs them for a set time or number of frames, and
 * compares positions, turns, scales, fades and texture offsets with values worked out by hand.
 * Objects are looked up by the names given in the YAML, so a name there and its lookup further
 * down must change together. Where a component reacts to a message or a touch, the test sends it
 * directly. The waits belong to the speeds and durations in the same scene, so changing one means
 * working out the other again.
 */
#include "platform/input/Input.h"
#include "platform/render/effects/ColorOverlay.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "presentation/StageTest.h"
#include "presentation/animation/AnimEventHandler.h"
#include "presentation/cameraControls/CameraMoveButton.h"
#include "presentation/cameraControls/RoomTransitionTrigger.h"

using testing::ElementsAre;

using Movers = StageTest;

TEST_F(Movers, EachIsWhereItShouldBeAfterTwoSeconds) {
    // The mover starts at (1, 2, 3), facing forward at scale 1. Rotating at 45 degrees a second
    // for 2 s gives a quarter turn, to the left because negative is set. The zoom waits 1 s of the
    // 2 s and then covers half of its distance of 4, so z goes from 3 to 5. With its offset kept,
    // the mirror stays 4 beyond Mark: 5 + 4 = 9.
    const struct {
        const char* component;
        // A case that leaves out forward or scale still checks them: they must be what they were
        // at the start.
        Vector3 position, forward = Vec3::FORWARD, scale = Vec3::ONE;
    } cases[] = {
        {"Rotate: {speed: 45, negative: true, flyShake: false, startRandomRot: false}", {1, 2, 3}, Vec3::LEFT},
        {"SineUpDown: {dist: 2, time: 2}", {1, 4, 3}},
        {"SineUpDown: {dist: 2, time: 1}", {1, 2, 3}},
        {"CameraZoomOverTime: {delay: 1, time: 2, distance: 4}", {1, 2, 5}},
        {"BackgroundScrollingObject: {scrollSpeed: 1, startOffset: 3, resetOnXValue: 5}", {2, 2, 3}},
        {"AnimScaleLoop: {yAmt: 1, time: 0.5}", {1, 2, 3}, Vec3::FORWARD, {1, 2, 1}},
        {"HandheldCamera: {trackingObject: Mark}", {1, 2, 3}, Vec3::RIGHT},
        {"BillboardQuad: {offsetRotation: [0, 180, 0]}", {1, 2, 3}, Vec3::BACK},
        {"MirrorFollowTransform: {follow: Mark}", {5, 2, 3}},
        {"MirrorFollowTransform: {follow: Mark, maintainPositionOffset: true}", {9, 2, 3}},
    };
    for (const auto& mover : cases) {
        SCOPED_TRACE(mover.component);
        // The camera holder and Mark are there for the components that look at or follow
        // something. Doubled braces come out of fmt as single ones, and the last empty pair takes
        // the component.
        Load(fmt::format("- {{use: Camera/Holder, at: [1, 2, 9]}}\n- {{name: Mark, at: [5, 2, 3]}}\n"
                         "- {{name: Mover, at: [1, 2, 3], {}}}",
                         mover.component));
        RunFor(2);
        // Wider than the 0.01 of IsAt, to leave slack for movers still under way at the two-second
        // mark.
        EXPECT_THAT(PlaceOf("Mover"), IsWithin(0.06f, mover.position));
        EXPECT_THAT(Named("Mover").Forward(), IsWithin(0.06f, mover.forward));
        EXPECT_THAT(Named("Mover").LocalScale(), IsWithin(0.06f, mover.scale));
    }
}

TEST_F(Movers, SwaysKeepToTheirRange) {
    const struct {
        const char* component;
        Vector3 reach;
    } cases[] = {{"ShakyCam: {speed: 10}", {0.08f, 0.04f, 0}},
                 {"CloudShadowMover: {speed: 2, intensity: 2}", {0.16f, 0, 0.08f}},
                 {"Rotate: {}", {0, 0.59f, 0}}};
    for (const auto& sway : cases) {
        Load(fmt::format("- {{name: Mover, {}}}", sway.component));
        Vector3 reach{};
        // Records the largest distance from the origin on each axis over 200 frames, so the phase
        // a sway starts in hardly matters. The check is two-sided: too small a sway fails as well
        // as too large a one, and an axis given as 0 must stay still.
        for (int frame = 0; frame < 200; ++frame, RunFrames())
            reach = glm::max(reach, glm::abs(PlaceOf("Mover")));
        EXPECT_THAT(reach, IsAt(sway.reach)) << sway.component;
    }
}

TEST_F(Movers, ACopyKeepsItsOffsetWhereATrueChildSwingsAndGrows) {
    Load(R"(
- {name: Parent}
- {name: Unopened, scale: 0}
- {name: Copy, at: [0, 0, 1], FakeChild: {parent: Parent}}
- {name: "True", at: [0, 0, 1], FakeChild: {parent: Parent, _type: "True"}}
- {name: Early, at: [0, 0, 1], FakeChild: {parent: Unopened, _type: "True"}}
)");
    // The copy keeps its world offset: (5, 0, 0) + (0, 0, 1). For the true child the offset turns
    // a quarter to (1, 0, 0), doubles to (2, 0, 0) and lands at (7, 0, 0).
    Named("Parent").SetPose({5, 0, 0}, Euler(0, 90, 0));
    Named("Parent").SetLocalScale(Vector3(2));
    // This parent had scale 0 when its child was attached, so a local offset could not be found by
    // dividing by the scale. The child must still end up at (0, 0, 1) once the parent opens.
    Named("Unopened").SetLocalScale(Vec3::ONE);
    RunFrames();
    EXPECT_THAT(PlaceOf("Copy"), IsAt({5, 0, 1}));
    EXPECT_THAT(PlaceOf("True"), IsAt({7, 0, 0}));
    EXPECT_THAT(Named("True").LocalScale(), IsAt(Vector3(2)));
    EXPECT_THAT(PlaceOf("Early"), IsAt({0, 0, 1}));
}

TEST_F(Movers, BackdropsAndPicturesScroll) {
    Load(R"(
- {name: Low, at: [0, -10, 0]}
- {name: High, at: [0, 10, 0]}
- {name: Middle, ScrollingBG: {front: Low, middle: self, back: High, speed: 1}}
- {name: Belt, QuadRenderer: {material: Picture}, ScrollUVs: {uvAnimationRate: [2, 0]}}
- {name: Banner, QuadRenderer: {material: Picture}, ScrollRawImage: {offset: [2, 0]}}
)");
    RunFrames(14);
    EXPECT_EQ(PlaceOf("Low").y, -6);
    // Both pictures are given a rate of 2 along x and must show the same offset, whichever
    // component scrolls them.
    for (const char* name : {"Belt", "Banner"})
        EXPECT_NEAR(Named<Renderer>(name).CurrentMaterial().GetTextureOffset("_MainTex").x, 0.5f, 0.01f) << name;
}

TEST_F(Movers, ACameraFadesInAndCanBeDraggedBack) {
    Load("- {name: Lens, Camera: {fieldOfView: 30}, CameraBackButton: {}, CameraFadeOnStart: {fadeTime: 0.3}}");
    EXPECT_GT(ColorOverlay::Current().a, 0.9f);
    Input::Send(InputEvent::TouchBegin(0, {100, 0}));
    // Drags straight up in 24 steps of 20, one each frame, from 20 to 480, while x stays at 100.
    for (float y = 20; y < 500; y += 20) {
        RunFrames();
        Input::Send(InputEvent::TouchMove(0, {100, y}));
    }
    // The finger stays down for this second, long enough for the fade of 0.3 s to end and for the
    // lens to come to rest where the drag took it.
    RunFor(1);
    EXPECT_EQ(ColorOverlay::Current().a, 0);
    EXPECT_THAT(PlaceOf("Lens"), IsAt({0, -0.35f, -0.75f}));

    Input::Send(InputEvent::TouchEnd(0, {100, 480}));
    // The widened view is still closing half a second after the release and must be back at
    // exactly 30 by 0.7 s.
    RunFor(0.5f);
    EXPECT_GT(Named<Camera>("Lens").fieldOfView, 30);
    RunFor(0.2f);
    EXPECT_EQ(Named<Camera>("Lens").fieldOfView, 30);
}

TEST_F(Movers, AClipRunsAtTheSpeedItIsGiven) {
    // Added before the scene is loaded, because Lift refers to the animation by name. Four seconds
    // of clip at speed 4 take one second, so 1.1 s reaches the end, where hold keeps the height at
    // 4.
    Content::AddFile("animations/stage.animation", "animation stage_lift\n  clip Rise 4 hold\n    . move.y 0 4\n");
    Load("- {name: Lift, Animation: {clips: stage_lift, playAutomatically: true}, AnimSetSpeed: {animName: Rise, "
         "startSpeed: 4}}");
    RunFor(1.1f);
    EXPECT_THAT(PlaceOf("Lift"), IsAt({0, 4, 0}));
}

TEST_F(Movers, AnimationEventsReachTheirSlotOrWarn) {
    Load("- {name: Bell, active: false}\n- {name: Rig, AnimEventHandler: {events: [[], Bell.SetActive(true)]}}");
    // Slot 0 exists but is empty, slot 1 switches Bell on and slot 7 does not exist. The first and
    // last give the two warnings expected below.
    for (const char* event : {"InvokeEvent0", "InvokeEvent1", "InvokeEvent7"})
        Named("Rig").Send(event);
    EXPECT_TRUE(Named("Bell").IsActive());
    EXPECT_THAT(TakeWarnings(), ElementsAre("No event", "No event"));
}

TEST_F(Movers, ArrowsPulseAndSpinBackAndABusChangesRooms) {
    Load(R"(
- {name: Arrow, CameraMoveButton: {rotAmt: 90, spinSpeed: 5}}
- {name: Depot, at: [0, 50, 0]}
- {BoxCollider: {isTrigger: true}, RoomTransitionTrigger: {destination: Depot}}
- {name: Bus, use: Stage/Crate, tag: bus, Rigidbody: {useGravity: false}}
)");
    // Spin turns the arrow a quarter at once, before a frame has run, and the 1.5 s then bring it
    // back to where it faced.
    Named("Arrow").Send("Spin");
    EXPECT_THAT(Named("Arrow").Forward(), IsAt(Vec3::RIGHT));
    RunFor(1.5f);
    EXPECT_THAT(Named("Arrow").Forward(), IsAt(Vec3::FORWARD));
    EXPECT_GT(Named("Arrow").LocalScale().x, 1.1f);
    // The bus starts inside the trigger, at the origin. Without gravity it stays exactly where the
    // transition puts it.
    EXPECT_THAT(PlaceOf("Bus"), IsAt(PlaceOf("Depot")));
}

TEST_F(Movers, ArrowsHideTogetherAndARoomSwapperToggles) {
    Load(R"(
- {name: Left}
- {name: Right}
- {name: Rooms, CamNavButtons: {navButtons: [Left, Right]}, RoomSwapper: {}}
)");
    // SwapLevel toggles, so the expected values hold because the swapper starts at its original
    // position: the first swap gives false, the second true.
    for (const bool state : {false, true}) {
        Named<CamNavButtons>("Rooms").SetNavButtons(state);
        Named("Rooms").Send("SwapLevel");
        EXPECT_EQ(Named("Left").IsActive(), state);
        EXPECT_EQ(Named("Right").IsActive(), state);
        EXPECT_EQ(Named<RoomSwapper>("Rooms").atOriginalPosition, state);
    }
}
