/*
 * Checks how props move by themselves, under a dragging cursor, or when the hole comes near:
 * blinds, wind, force fields, paths, a crane, honey, walls and a camera's view. Most tests load a
 * level, let a set time pass and compare positions, angles or speeds with worked values, which
 * have to hold at each frame rate. DragCursor serves the dragging tests and notes in clicked
 * whether a lock was heard; the flag stays set, so a test that expects silence has to look before
 * the first click.
 */
#include "core/Globals.h"
#include "core/Layer.h"
#include "creatures/movers/Wander.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "props/PropTest.h"
#include "props/dragging/PhysicsWindow.h"
#include "props/surfaces/SetPhysicMaterial.h"
#include "props/walls/CollisionSpline.h"
#include "props/walls/CollisionSplineComponent.h"

namespace {

class PropMotion : public PropTest {
protected:
    // Drags from one point to the other in the first second and holds still for another, as Lerp
    // stops at the goal once time passes 1. The second half gives a body that trails the cursor
    // time to catch up before the button is released.
    void DragCursor(Vector3 from, Vector3 to) {
        Input::Send(InputEvent::MouseMove(OnScreen(from)));
        Input::Send(InputEvent::Mouse(MouseButton::Left, true));
        for (float time = 0; time < 2; time += 1 / fps) {
            RunFrames();
            // The click may be over before the drag ends, so it is listened for after each frame.
            clicked = clicked || Audio::IsPlaying("Click");
            Input::Send(InputEvent::MouseMove(OnScreen(Lerp(from, to, time))));
        }
        Input::Send(InputEvent::Mouse(MouseButton::Left, false));
        RunFor(0.2f);
    }

    bool clicked = false; ///< Whether a lock has been heard during a drag.
};
AT_BOTH_RATES(PropMotion);

TEST_P(PropMotion, BlindsAreDraggedAsideAndOnlyThenDoesTheWindowOpen) {
    LoadLevel("- {use: Machines/Blinds, at: [0, 0, 4]}\n- {use: Machines/Hand}");
    PhysicsWindow& window = Named<PhysicsWindow>("Blinds");
    EXPECT_NEAR(At("Blind5").x, 0.1f, 0.05f);
    // With the blinds still closed, the latch must not open the screen.
    PressAt(At("Latch"));
    EXPECT_FALSE(window.screenOpen);

    // While locked, even the full pull of 3 to the right neither opens the window nor clicks.
    window.SetUnlock(false);
    DragCursor(At("Puller"), At("Puller") + Vec3::RIGHT * 3.0f);
    EXPECT_FALSE(window.open);
    EXPECT_FALSE(clicked);
    window.SetUnlock(true);
    // Pulling against the closed end brings the click, which proves the lock is working again
    // before the real pull.
    DragCursor(At("Puller"), At("Puller") + Vec3::LEFT);
    EXPECT_TRUE(clicked) << "it locks at the start";
    DragCursor(At("Puller"), At("Puller") + Vec3::RIGHT * 3.0f);
    EXPECT_TRUE(window.open);
    // After the release the puller is back at its loose drag.
    EXPECT_EQ(Named<Rigidbody>("Puller").drag, 6);

    PressAt(At("Latch"));
    RunFor(4);
    EXPECT_GT(Angle(Named("Screen").Up(), Vec3::UP), 85);
    // The blinds have slid to the right together, though the cursor held only the puller, and have
    // come to rest there.
    EXPECT_GT(At("Blind0").x, 1.9f);
    EXPECT_LT(SpeedOf("Blind3"), 0.02f);
}

TEST_P(PropMotion, BlindsOpenAndCloseOnCueAndStirAtATouch) {
    LoadLevel("- {use: Machines/Blinds, at: [0, 0, 4]}");
    PhysicsWindow& window = Named<PhysicsWindow>("Blinds");
    // The pin's height is read before the cue, since the checks below measure its rise of 0.1 and
    // its return from there.
    const float pinRest = window.lockPin->Position().y;
    window.OnBlindsOpen();
    EXPECT_TRUE(window.open);
    EXPECT_FALSE(window.starParticles->IsPlaying());
    RunFor(0.6f);
    EXPECT_NEAR(window.lockPin->Position().y, pinRest + 0.1f, 0.01f);
    RunFor(1);
    EXPECT_NEAR(window.lockPin->Position().y, pinRest, 0.01f) << "the drawer has the last word";

    const RoutineHandle opening = window.StartRoutine(window.ForceOpen());
    // A handle turns false when its routine has ended, so this waits for the end, but for at most
    // four seconds.
    EXPECT_TRUE(RunUntil([&] { return !opening; }, 4));
    EXPECT_TRUE(window.open);
    const RoutineHandle closing = window.StartRoutine(window.Reset());
    EXPECT_TRUE(RunUntil([&] { return !closing; }, 4));
    // The blinds get time to settle after the routine, before the window is asked whether it is
    // open.
    RunFor(4);
    EXPECT_FALSE(window.open);

    const Quaternion resting = Named("Blind6").Rotation();
    // The breeze is inactive up to here, so the resting rotation was taken without it.
    Named("Breeze").SetActive(true);
    RunFor(1);
    EXPECT_GT(Angle(Named("Blind6").Rotation(), resting), 5);
}

TEST_P(PropMotion, ASurfaceGrabShowsItsBodyOnlyWhileHeld) {
    LoadLevel(R"(
        - {InputDrag: {dragPlaneMask: [Ground]}}
        - {name: Board, at: [4, 0, 2], BoxCollider: {}, Draggable: {surface: true, surfaceObj: Pen}}
        - {name: Pen, Rigidbody: {isKinematic: true}}
        - {name: Tip, FollowMouse: {depth: 5}})");
    // The board is what the cursor grabs, but the pen is what moves: it follows over the ground to
    // the goal and is hidden again at the release. Its position can still be read while it is
    // inactive.
    DragCursor(At("Board"), {-2, 0, 5});
    EXPECT_LT(Distance(At("Pen"), {-2, 0, 5}), 0.05f);
    EXPECT_FALSE(Named("Pen").IsActive());
    // The tip follows the cursor at its fixed depth, so z stays exactly 5 while x goes left with
    // the drag.
    EXPECT_EQ(At("Tip").z, 5);
    EXPECT_LT(At("Tip").x, -1);
}

TEST_P(PropMotion, WindBlowsAlikeAtAnyFrameRateAndDoesNotPileUpInAPause) {
    Load("- {name: Leaf, Rigidbody: {useGravity: false}, WindForceTurbulence: {dir: [1, 0, 0]}}");
    RunFor(60);
    const float speed = SpeedOf("Leaf");
    // The wind varies, so the mean over 60 seconds is taken: 1.05 * 1.2 = 1.26 per second, or a
    // speed of about 76 in the end.
    EXPECT_NEAR(speed / 60, 1.05f * 1.2f, 0.2f);
    Time::SetScale(0);
    RunFor(2);
    Time::SetScale(1);
    RunFrames();
    // Two seconds of stored wind would add about 2.5 at once. The limit of 0.11 leaves room for
    // the frame that has just run, which at 30 fps adds about 0.04.
    EXPECT_LT(SpeedOf("Leaf") - speed, 0.11f);
}

TEST_P(PropMotion, FieldsAndFirstPushes) {
    // No time is run after loading, so each effect has to show by the time LoadLevel returns. The
    // objects stand apart from one another, and each check below reads one of them.
    LoadLevel(R"(
        - {at: [4, 0, 2], SphereCollider: {radius: 1.5, isTrigger: true}, PushAway: {force: [8, 20], forceBounds: [0, 1.5]}}
        - {name: Pushed, use: Test/Cube, at: [4.2, 0, 2]}
        - {at: [-4, 0, 2], SphereCollider: {isTrigger: true}, TriggerChangeGravity: {gravity: [0, 0.3, 0]}}
        - {name: Lifted, use: Test/Cube, at: [-4, 0, 2]}
        - {name: Shoved, at: [0, 9, 0], Rigidbody: {useGravity: false}, StartWithForce: {forceDir: [0, 1, 0], forceMult: 1}}
        - {name: Twisted, Rigidbody: {useGravity: false}, StartRandomTorque: {rotation: true, torque: true, useTorqueMin: true, torqueVal: 9, torqueValMin: 5}}
        - {name: Jumper, use: Test/Cube, at: [-2, 0, 5], Stackable: {}, JumpToTransformOnStart: {jumpToTransform: Spot}}
        - {name: Spot, at: [2, 0, 6], model: test_cube, BoxCollider: {}}
        - {name: Tilted, SetJointStartRotation: {startRotation: [0, 90, 0]}, RopeCreator: {}}
        - {name: Stander, turn: [80, 0, 0], StayStanding: {lookPoint: [-1, 0, 0]}})");
    // The cube starts 0.2 to the right of the field's centre, so it is pushed to the right.
    EXPECT_GT(At("Pushed").x, 5.3f);
    EXPECT_GT(At("Lifted").y, 0.5f);
    EXPECT_NEAR(SpeedOf("Shoved"), 2, 0.01f);
    EXPECT_GT(Length(Named<Rigidbody>("Twisted").AngularVelocity()), 0.1f);
    EXPECT_LT(Distance(At("Jumper"), At("Spot")), 0.05f);
    // On arrival the body is handed back to physics, and the model that marks the spot is hidden.
    EXPECT_FALSE(Named<Rigidbody>("Jumper").isKinematic || Named<MeshRenderer>("Spot").IsEnabled());
    // A turn of 90 degrees about y takes forward from z to x.
    EXPECT_LT(Angle(Named("Tilted").Forward(), Vec3::RIGHT), 0.1f);
    EXPECT_LT(Angle(Named("Stander").Forward(), Vec3::LEFT), 0.1f);
}

TEST_P(PropMotion, APathSetsThePaceAndEndsOrLoops) {
    LoadLevel(R"(
        - {name: Plain, Spline: {points: [[0, 2, 5], [10, 2, 5]]}}
        - {name: Quick, Spline: {points: [[0, 2, 5], [10, 2, 5]], customValues: [2, 2]}}
        - {name: Slow, FollowPath: {path: Plain, speed: 20, orientationType: LookAt, lookAtType: Hole}}
        - {name: Looping, FollowPath: {path: Quick, speed: 20, offsetHeight: 1}}
        - {name: Stopping, FollowPath: {path: Quick, speed: 20, _wrapMode: Clamp}})");
    for (const char* name : {"Slow", "Looping", "Stopping"})
        Named(name).Send("SetMoving", true);
    RunFor(3);
    // On the plain path a speed of 20 covers 2 units a second, which makes 6 after three seconds.
    EXPECT_NEAR(At("Slow").x, 6, 0.15f);
    EXPECT_LT(Angle(Named("Slow").Forward(), RM::holePos + Vec3::UP - At("Slow")), 1);
    // The custom value 2 doubles the pace to 4 a second: 12 on a path of length 10 wraps round to
    // x = 2, and offsetHeight lifts y from 2 to 3.
    EXPECT_LT(Distance(At("Looping"), {2, 3, 5}), 0.3f);
    // The same 12 under Clamp ends at 10.
    EXPECT_NEAR(At("Stopping").x, 10, 0.01f);
}

TEST_P(PropMotion, ACraneSwingsItsBallAfterTheHoleAndComesToRest) {
    LoadLevel("- {use: Machines/Crane, at: [2, 0, 6], turn: 180}");
    SteerTo({-3, 0, 5});
    RunFor(3);
    EXPECT_LT(Angle(Named("Arm").Forward(), RM::holePos - At("Crane")), 5);
    RunFor(12);
    // The crane stands at x = 2 and the hole at x = -3, so the ball has swung across to the hole's
    // side. The long wait lets the swinging die down.
    EXPECT_LT(At("Ball").x, -0.8f);
    EXPECT_LT(SpeedOf("Ball"), 0.1f);
}

TEST_P(PropMotion, HoneySticksOnlyToWhatIsHeavier) {
    for (const float mass : {0.5f, 5.0f}) {
        // The text passes through fmt, so braces that belong to the level are doubled, and the
        // single pair takes the plank's mass.
        LoadLevel(fmt::format(R"(
            - {{use: Test/Plank, at: [4, 0, 3], Rigidbody: {{mass: {}}}}}
            - {{use: Test/Cube, at: [4, 0.2, 3], Wander: {{}}, Sticky: {{honeyBallPrefab: /Machines/HoneyBall}}}})",
                              mass));
        // On the plank of 5 the cube is fixed and stops wandering; on that of 0.5 it stays free
        // and wanders on. The honey ball appears in both cases.
        EXPECT_EQ(bool(Named("Cube").Get<FixedJoint>()), mass > 1);
        EXPECT_EQ(Named<Wander>("Cube").IsEnabled(), mass < 1);
        EXPECT_TRUE(World::Find("Cube/HoneyBall(Clone)"));
    }
}

TEST_P(PropMotion, WallsAreBakedOnLoadAndStopTheHole) {
    LoadLevel(R"(
        - {use: Walls/Run, change: {Line: {Spline: {points: [[3, 5, -6], [3, 0, 2], [6, 0, 6]]}}}}
        - use: Walls/Run
          SetCollisionOnCameraMove: {cameras: [true, false, true], camerasForSetActive: [true, true, true]}
          CollisionSpline: {CameraCollision: self}
          change: {Line: {Spline: {points: [[-3, 0, -6], [-3, 0, 6]]}}})");
    SteerTo({6, 0, -1});
    // The first line starts at a height of 5, and yet its wall stops the hole on the ground, short
    // of x = 3.
    EXPECT_LT(RM::holePos.x, 2.5f);
    SteerTo({-6, 0, -1});
    EXPECT_GT(RM::holePos.x, -2.5f);
    EXPECT_NEAR(At("02Collision/CollisionParent/CollisionWall CameraBuffer").x, -2.6f, 0.01f);

    CollisionSpline& outer = *World::Find<CollisionSpline>();
    // The walls are counted before a component is added, so that baking everything again shows up
    // as a double if old walls are not replaced.
    const std::size_t before = World::FindAll<CollisionWall>().size();
    EXPECT_TRUE(outer.CreateCollisionSplineComponent().FindChild("0001"));
    outer.BakeAllComponents();
    EXPECT_EQ(World::FindAll<CollisionWall>().size(), before + 2) << "one more holder and wall, and none twice";
    EXPECT_EQ(At("CollisionSky").y, 40);
}

TEST_P(PropMotion, ACamerasViewHoldsThingsIn) {
    Load(R"(
- {Camera: {}, StayInFrustum: {}}
- name: Ball
  at: [0, 0, 5]
  SphereCollider: 0.2
  Rigidbody: {useGravity: false}
  SetPhysicMaterial: {_colliders: self, _physicMaterials: [{bounciness: 0}, {bounciness: 1, bounceCombine: Maximum}]})");
    // The second material bounces fully, and Maximum makes that count whatever the ball meets. The
    // first has no bounce and would not send the ball back.
    Named<SetPhysicMaterial>("Ball").Set(1);
    Named<Rigidbody>("Ball").SetVelocity({0, 0, -5});
    RunFor(3);
    // Unhindered, the ball would be at 5 - 5 * 3 = -10 by now, far behind the camera.
    EXPECT_GT(At("Ball").z, 4);
    for (const Vector3 side : {Vec3::LEFT, Vec3::RIGHT})
        EXPECT_TRUE(Physics::Raycast({{0, 0, 3}, side}, 5));
}

TEST_P(PropMotion, TheDevelopersTestersDropShowAndMark) {
    LoadLevel(R"(
        - use: Test/Cube
          at: [4, 0, 2]
          RigidbodyImpactTester: {}
          RigidbodyDetective: {}
          PhysicsTester: {onMat: Unlit, offMat: Lit})");
    Globals::debugMode = true;
    PressAt(At("Cube") + Vec3::UP * 0.25f);
    RunFor(0.2f);
    EXPECT_GT(At("Cube").y, 2);
    // Addresses are compared, so the cube has to use the shared standard material itself and not a
    // copy.
    EXPECT_EQ(Named<MeshRenderer>("Cube").SharedMaterial().Get(), &Material::Standard("Unlit"));
    // The cube is still in the air here, so its contact is awaited for up to a second.
    EXPECT_TRUE(RunUntil([] { return bool(World::Find("Contact Ray")); }, 1));
}

} // namespace
