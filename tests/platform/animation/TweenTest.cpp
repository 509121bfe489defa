/*
 * Starts tweens on a box under a raised parent, lets time run and compares the box with values
 * worked out by hand. The tests cover waiting in a routine, tweens that meet on one property,
 * loops, pauses, and objects destroyed midway. Most use linear easing so that a value halfway
 * through can be foretold. A Tween handle turns false once its tween has ended, been replaced or
 * lost its object, and several checks rest on that.
 */
#include "platform/animation/Tween.h"
#include "platform/animation/TweenPath.h"
#include "support/WorldTest.h"

namespace {

class TweenTest : public WorldTest {
protected:
    void SetUp() override {
        // The parent's height makes local and world positions differ: the box is at (1, 0, 0)
        // locally and at (1, 10, 0) in the world.
        Load("[{name: Parent, at: [0, 10, 0], TweenPath: {}, children: [{name: Box, at: [1, 0, 0]}]}]");
        box = Named("Box");
    }

    Ref<SceneObject> box;
};

// A coroutine reads its parameters after the caller has moved on, so the reference to the object
// is taken by value, and the flag must outlive the routine.
Routine RiseThenFlag(Ref<SceneObject> object, bool* done) {
    // The 99s must have no effect, as the move is limited to y.
    const Vector3 top{99, 4, 99};
    co_await Tween::MoveTo(object, top, 1).Local().Only(TweenAxes::Y).Eased(EaseType::Linear).After(0.5f);
    *done = true;
}

TEST_F(TweenTest, ARoutineWaitsForADelayedMoveOfOneLocalAxis) {
    bool done = false;
    Named<TweenPath>("Parent").StartRoutine(RiseThenFlag(box, &done));
    RunFor(1);
    // After the 0.5 s delay the move is half done: local y 2, world y 12.
    EXPECT_LT(Distance(box->Position(), {1, 12, 0}), 0.1f);
    EXPECT_FALSE(done);
    RunFor(0.6f);
    EXPECT_EQ(box->LocalPosition(), Vector3(1, 4, 0));
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, ATweenToAValueTakesOverWhileRelativeOnesAddUp) {
    int completed = 0;
    const Tween slow = Tween::ScaleTo(box, Vec3::ZERO, 5).Then([&] { completed += 10; });
    RunFor(0.2f);
    Tween::ScaleTo(box, Vec3::ONE, 0.2f).Then([&] { ++completed; });
    RunFor(1);
    EXPECT_FALSE(slow);
    // The replaced tween does not call its Then, which would have made this 11.
    EXPECT_EQ(completed, 1);

    // The second call finds the box shrunk by the first, and must still grow it to the scale it
    // had before both.
    for (int i = 0; i < 2; ++i) {
        Tween::ScaleFrom(box, Vec3::ZERO, 0.5f);
        RunFrames(2);
    }
    RunFor(1);
    EXPECT_EQ(box->LocalScale(), Vec3::ONE);

    for (int i = 0; i < 2; ++i) {
        Tween::ScaleBy(box, Vec3::ONE, 0.5f).Eased(EaseType::EaseOutElastic);
        Tween::PunchScale(box, Vec3::UP, 0.5f);
        Tween::ShakePosition(box, Vec3::ONE, 0.5f);
        RunFor(0.1f);
    }
    EXPECT_GT(Distance(box->Position(), {1, 10, 0}), 0.01f);
    RunFor(1);
    // Two overlapping ScaleBy add 1 each to the 1 at the start. Punch and shake add nothing in the
    // end.
    EXPECT_LT(Distance(box->LocalScale(), Vector3(3)), 1e-4f);
    EXPECT_LT(Distance(box->Position(), {1, 10, 0}), 1e-4f);
}

TEST_F(TweenTest, TurnsGoTheShortWayToAnAngleAndTheWholeWayByOne) {
    Tween::RotateTo(box, {0, 300, 0}, 1).Eased(EaseType::Linear);
    RunFor(0.5f);
    // From 0 to 300 the short way is 60 degrees backwards, so halfway is 330.
    EXPECT_NEAR(box->EulerAngles().y, 330, 1.5f);
    RunFor(1);

    // The speed sets the time: 300 degrees at 150 a second take 2 s. From 300 the turn passes 450,
    // read as 90, and ends at 600, read as 240.
    const Tween spin = Tween::RotateBy(box, {0, 300, 0}, 0).AtSpeed(150).Eased(EaseType::Linear);
    RunFor(1);
    EXPECT_NEAR(box->EulerAngles().y, 90, 3);
    RunFor(1.1f);
    EXPECT_FALSE(spin);
    EXPECT_NEAR(box->EulerAngles().y, 240, 0.01f);
}

TEST_F(TweenTest, ALoopWaitsWhileInactiveOrPausedAndStopsByName) {
    const Tween bob = Tween::MoveBy(box, Vec3::UP, 1).PingPong().Eased(EaseType::Linear).Named("bob");
    float value = 0;
    // Unscaled, so it finishes while the time scale of 0 holds the bobbing still.
    Tween::Value(Named("Parent"), 20, 30, 0.5f, [&](float now) { value = now; }).Unscaled();
    Time::SetScale(0);
    RunFor(0.7f);
    EXPECT_EQ(value, 30);
    Time::SetScale(1);
    box->SetActive(false);
    RunFor(0.4f);
    box->SetActive(true);
    RunFor(3.75f);
    // Just the 3.75 s count: three whole legs and 0.75 of a way down leave 0.25. The 0.4 s spent
    // inactive would have left about 0.15.
    EXPECT_NEAR(box->Position().y, 10.25f, 0.04f);

    Tween::StopNamed("bob");
    EXPECT_FALSE(bob);
}

TEST_F(TweenTest, ACallbackMayDestroyTheObjectThatIsBeingTweened) {
    Tween::MoveAlong(box, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 0.2f).Then([&] {
        // The last point is already set when the callback runs.
        EXPECT_LT(Distance(box->Position(), {2, 0, 0}), 1e-4f);
        box->DestroyImmediately();
    });
    // Runs on the same box with a long time left, so it has to end because its object is gone.
    const Tween other = Tween::ScaleTo(box, Vec3::ZERO, 9);
    RunFor(0.3f);
    EXPECT_FALSE(box);
    EXPECT_FALSE(other);
}

TEST_F(TweenTest, APopThatIsAskedForAgainStartsOverAndEndsAtTheTrueScale) {
    for (int pop = 0; pop < 2; ++pop) {
        Tween::ScaleFrom(box, Vec3::ZERO, 1).Eased(EaseType::Linear);
        RunFor(0.5f);
        // The second pop aims at 1 again. Had it taken the half-grown 0.5 for the true scale, this
        // would read 0.25.
        EXPECT_NEAR(box->LocalScale().x, 0.5f, 0.02f) << pop;
    }
    RunFor(0.6f);
    EXPECT_EQ(box->LocalScale(), Vec3::ONE);
}

TEST_F(TweenTest, ALookEndsOnItsPointAndAShakeLeavesNoTurnBehind) {
    Tween::LookTo(box, box->Position() + Vec3::RIGHT, 1).Eased(EaseType::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(box->EulerAngles().y, 45, 1);
    RunFor(0.6f);

    Tween::ShakeRotation(box, Vector3(20), 1);
    float widest = 0;
    // The frames have to outlast the 1 s shake, since the last check wants the turn of 90 back.
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames();
        widest = std::max(widest, Angle(box->Forward(), Vec3::RIGHT));
    }
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(5), testing::Lt(30)));
    EXPECT_LT(Angle(box->Rotation(), Euler(0, 90, 0)), 0.01f);
}

TEST_F(TweenTest, AnApproachGoesAlikeAtAnyFrameRateOnItsOwnAxes) {
    for (const float rate : {20.0f, 144.0f}) {
        fps = rate;
        box->SetLocalScale(Vec3::ONE);
        // One second's worth of frames at either rate, with one approach in each. Both must cover
        // the same share of the way from 1 to 2, while y keeps its 1.
        for (int frame = 0; frame < RoundToInt(rate); ++frame) {
            RunFrames();
            Tween::ApproachScale(*box, Vector3(2), 1, TweenAxes::XZ);
        }
        EXPECT_LT(Distance(box->LocalScale(), {1.98f, 1, 1.98f}), 0.01f) << rate;
    }
}

TEST_F(TweenTest, APathRunsFromItsStartCameraToItsEndOneWithoutRepeatingEither) {
    TweenPath& path = Named<TweenPath>("Parent");
    path.startCam = Named("Parent");
    path.endCam = box;
    // The last node lies on the end camera, so the path has three points and not four.
    path.nodes = {{5, 5, 5}, box->Position()};
    EXPECT_THAT(path.Points(), testing::ElementsAre(Vector3(0, 10, 0), Vector3(5, 5, 5), Vector3(1, 10, 0)));
}

} // namespace
