/*
 * Checks easing curves, tweens on scene objects, springs and screen anchors against worked
 * numbers. Time moves only through RunFor and RunFrames, so a test can look at a motion at a
 * chosen moment: right after the call, partway and after its end. The From tweens jump to their
 * start value at the call and come back to where the object was; the To tweens leave from where it
 * is. The spring tests compare with an equation or with the resting place.
 */
#include "core/motion/Spring.h"
#include "core/motion/SpringFloat.h"
#include "core/motion/VrinEasing.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "support/WorldTest.h"

namespace {

using MotionTest = WorldTest;

TEST_F(MotionTest, CurvesRunBetweenAnyTwoValues) {
    // The back curve is already past its end at half time: 10 + 10 × 1.0877 = 20.877.
    EXPECT_NEAR(VrinEasing::EaseOutBack(10, 20, 0.5f), 20.877f, 1e-3f);
    // The bounce gives 0.765625 at half time, and the range runs downwards: 1 - 2 × 0.765625 =
    // -0.53125.
    EXPECT_NEAR(VrinEasing::GetEasingFunction(EaseType::EaseOutBounce)(1, -1, 0.5f), -0.53125f, 1e-5f);
    // An unknown type has no function, so callers of the lookup must check for null. Ease itself
    // falls back to a straight line and gives 0.3 for 0.3.
    EXPECT_EQ(VrinEasing::GetEasingFunction(EaseType{40}), nullptr);
    EXPECT_FLOAT_EQ(VrinEasing::Ease(0, 1, 0.3f, EaseType{-1}), 0.3f);
    // Angles go the short way round and are not wrapped afterwards. From 350 to 10 is 20 degrees
    // forward, so halfway is 360; from 10 to 350 is 20 back, so halfway is 0.
    EXPECT_FLOAT_EQ(VrinEasing::Clerp(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(VrinEasing::Clerp(10, 350, 0.5f), 0);
}

TEST_F(MotionTest, ATweenStartsAtOnceOvershootsAndEndsExactly) {
    SceneObject& box = World::Create("Box");
    int completions = 0;
    VrinEasing::EaseLocalScaleFrom(box, Vec3::ZERO, 0.5f, EaseType::EaseOutBack, [&] { ++completions; });
    EXPECT_EQ(box.LocalScale(), Vec3::ZERO);
    RunFor(0.3f);
    // At 0.3 of 0.5 seconds the curve stands near 1.099, so 1.05 leaves room for the timing of the
    // frames.
    EXPECT_GT(box.LocalScale().x, 1.05f);
    RunFor(1);
    EXPECT_EQ(box.LocalScale(), Vec3::ONE);
    EXPECT_EQ(completions, 1);
}

TEST_F(MotionTest, ATweenHaltsInAPauseUnlessUnscaledAndEndsWithItsObject) {
    SceneObject& scaled = World::Create("Scaled");
    SceneObject& unscaled = World::Create("Unscaled");
    Time::SetScale(0);
    // The callback fails the test if it ever runs: a tween that is cut short must not report that
    // it completed.
    VrinEasing::EasePositionTo(scaled, Vec3::UP, 0.3f, EaseType::Linear, [] { FAIL(); });
    VrinEasing::EasePositionTo(unscaled, Vec3::UP, 0.3f, EaseType::EaseOutExpo, {}, true);
    RunFor(0.4f);
    EXPECT_EQ(unscaled.Position(), Vec3::UP);

    // Switching the object off ends its tween for good. Switching it on again and letting time run
    // must not bring the tween back, so the object stays at zero.
    scaled.SetActive(false);
    scaled.SetActive(true);
    Time::SetScale(1);
    RunFor(1);
    EXPECT_EQ(scaled.Position(), Vec3::ZERO);
}

TEST_F(MotionTest, ASpringMatchesItsEquationAtAnyFrameRate) {
    for (const float damping : {-0.3f, 0.3f, 1.0f, 2.5f}) {
        // The reference is the equation stepped in millionths of a second, 400,000 of them for 0.4
        // seconds. With a frequency of 10 the pull is 10² = 100 and the drag 2 × 10 × damping.
        // Negative damping counts as none, hence the max.
        double position = 0, velocity = 5;
        for (int step = 0; step < 400'000; ++step) {
            velocity += (100 * (1 - position) - 20 * std::max(damping, 0.0f) * velocity) * 1e-6;
            position += velocity * 1e-6;
        }
        // At 10 frames a second just four updates cover the 0.4 seconds, against 96 at 240. Plain
        // stepping by the frame time would miss the tolerance at the low rate.
        for (const float rate : {10.0f, 240.0f}) {
            SCOPED_TRACE(fmt::format("damping {} at {} fps", damping, rate));
            fps = rate;
            SpringFloat spring(10, damping);
            spring.TargetValue = 1;
            spring.CurrentVelocity = 5;
            for (int frame = 0; frame < RoundToInt(0.4f * fps); ++frame) {
                RunFrames();
                spring.Update();
            }
            EXPECT_NEAR(spring.CurrentValue, position, 1e-3);
            EXPECT_NEAR(spring.CurrentVelocity, velocity, 1e-2);
        }
    }
}

TEST_F(MotionTest, SprungPartsStayPutUntilTheirLeaderMovesThenCatchUp) {
    Load(R"(
        - name: Dog
          at: [50, 0, 0]
          SpringJoints: {root: self, joints: {joint: Tail}}
          children: [{name: Tail, at: [0, 1, 0]}]
        - {name: Pup, at: [48, 0, 0], SpringFollow: Dog})");
    EXPECT_EQ(Named("Pup").Position(), Vector3(48, 0, 0));
    EXPECT_EQ(Named("Tail").Position(), Vector3(50, 1, 0));

    Named("Dog").Translate({0, 0, 3});
    RunFrames();
    // After one frame the follower has hardly left z = 0, while the joint is about halfway along
    // the leader's 3 units.
    EXPECT_LT(Named("Pup").Position().z, 0.1f);
    EXPECT_NEAR(Named("Tail").Position().z, 1.5f, 0.1f);
    RunFor(2);
    // The follower keeps the offset it started with, 2 units to the left of the leader, and does
    // not close up on it.
    EXPECT_LT(Distance(Named("Pup").Position(), {48, 0, 3}), 0.01f);
}

TEST_F(MotionTest, AnAnchorHoldsItsCorner) {
    Load(R"(
        - {name: Eye, at: [3, 2, 1], turn: 40, Camera: {}}
        - {name: Pin, VrinUIAnchor: {anchorPosition: UpperRight, depthSpace: Absolute, depth: 4, cam: Eye}})");
    // The corner is (1, 1) in the viewport and the depth is 4 units in front of the camera. The
    // eye is moved and turned, so a pin placed along the world's axes would miss.
    EXPECT_LT(Distance(Named<Camera>("Eye").WorldToViewportPoint(Named("Pin").Position()), {1, 1, 4}), 1e-3f);
}

TEST_F(MotionTest, AnAnchorInTheMainPictureStaysInsideItsBarsAndShrinksWithIt) {
    Load(R"(
        - {name: View, tag: MainCamera, Camera: {viewport: [0, 0.125, 1, 0.75]}}
        - {name: Eye, at: [0, 0, -10], Camera: {orthographic: true}, children: [
            {name: Pin, scale: 2, VrinUIAnchor: {anchorPosition: BottomLeft, cam: Eye, inMainPicture: true}},
            {name: Whole, scale: 2, VrinUIAnchor: {anchorPosition: BottomLeft, cam: Eye}}]})");
    RunFrames();
    const Camera& eye = Named<Camera>("Eye");
    // The main picture starts at 0.125 of the height and fills 0.75 of it. The pin's bottom edge
    // is therefore 0.125, and its scale of 2 becomes 2 × 0.75 = 1.5. The anchor without
    // inMainPicture keeps the full screen and its scale.
    EXPECT_LT(Distance(Vector2(eye.WorldToViewportPoint(Named("Pin").Position())), {0, 0.125f}), 1e-3f);
    EXPECT_LT(Distance(Named("Pin").LocalScale(), Vector3(1.5f)), 1e-3f);
    EXPECT_LT(Distance(Vector2(eye.WorldToViewportPoint(Named("Whole").Position())), {0, 0}), 1e-3f);
    EXPECT_EQ(Named("Whole").LocalScale(), Vector3(2));
}

TEST_F(MotionTest, ABodyOnASpringAndTheCheapSpringsAllSettleOnTheirTargets) {
    Load("[{name: Bob, Rigidbody: {useGravity: false}, SphereCollider: {}}]");
    Spring spring{.springPos = {2, 1, 0}, .body = Named<Rigidbody>("Bob")};
    float timed = 0, timedSpeed = 0, offset = 3, offsetSpeed = 0;
    for (int frame = 0; frame < 120; ++frame) {
        spring.UpdateSpring();
        // Position and speed go in as the present state and come out as the next, so both must
        // live outside the loop.
        Spring::CalcSpring(timed, 5, timedSpeed, 0.5f, 1 / fps, timed, timedSpeed);
        // This form pulls towards zero and returns only the new speed; the caller moves the offset
        // itself.
        offsetSpeed = Spring::CalcSpring(offset, offsetSpeed, 1 / fps);
        offset += offsetSpeed / fps;
        RunFrames();
    }
    EXPECT_LT(Distance(Named("Bob").Position(), spring.springPos), 0.01f);
    EXPECT_NEAR(timed, 5, 0.01f);
    EXPECT_NEAR(offset, 0, 0.01f);
}

TEST_F(MotionTest, AFromTweenEndsWhereItsTargetWasAndAVolumeStopsAtFull) {
    Load("[{name: Radio, at: [1, 2, 3], AudioSource: {volume: 0.5}}]");
    SceneObject& radio = Named("Radio");
    VrinEasing::EasePositionFrom(radio, Vec3::ZERO, 0.2f, EaseType::EaseOutExpo);
    // The target of 2 lies beyond full volume, so the tween has to end at 1.
    VrinEasing::EaseVolumeTo(radio.Get<AudioSource>(), 2, 0.2f, EaseType::Linear);
    EXPECT_EQ(radio.Position(), Vec3::ZERO);
    RunFor(0.3f);
    EXPECT_EQ(radio.Position(), Vector3(1, 2, 3));
    EXPECT_EQ(radio.Get<AudioSource>()->volume, 1);
}

TEST_F(MotionTest, LocalFromTweensEndWhereTheyWereAndAStoppedTweenStaysWhereItWas) {
    // The arm stands at x = 5, so the hand's local and world positions differ and a tween that
    // mixed them up would end in the wrong place.
    Load(R"([
        {name: Arm, at: [5, 0, 0], children: [{name: Hand, at: [1, 2, 3], turn: [0, 40, 0], AudioSource: {volume: 0.8}}]},
        {name: Kite, at: [0, 3, 0]}])");
    SceneObject& hand = Named("Hand");
    VrinEasing::EaseLocalPositionFrom(hand, Vec3::ZERO, 0.2f, EaseType::EaseInOutSine);
    VrinEasing::EaseLocalRotationFrom(hand, Quaternion{}, 0.2f, EaseType::EaseOutCubic);
    VrinEasing::EaseVolumeFrom(hand.Get<AudioSource>(), 0, 0.2f, EaseType::Linear);
    EXPECT_EQ(hand.LocalPosition(), Vec3::ZERO);
    EXPECT_NEAR(hand.Get<AudioSource>()->volume, 0, 1e-6f);
    RunFor(0.3f);
    EXPECT_LT(Distance(hand.LocalPosition(), {1, 2, 3}), 1e-5f);
    EXPECT_NEAR(hand.LocalEulerAngles().y, 40, 1e-3f);
    EXPECT_FLOAT_EQ(hand.Get<AudioSource>()->volume, 0.8f);

    SceneObject& kite = Named("Kite");
    const RoutineHandle rise = VrinEasing::EasePositionTo(kite, {0, 13, 0}, 1, EaseType::Linear);
    RunFor(0.5f);
    VrinEasing::StopEase(rise);
    const float stopped = kite.Position().y;
    // The kite climbs from 3 to 13 in one second, so half a second brings it to about 8. The
    // tolerance covers a few frames, and the exact height is kept for the check that it no longer
    // moves.
    EXPECT_NEAR(stopped, 8, 0.3f);
    RunFor(1);
    EXPECT_EQ(kite.Position().y, stopped);
}

} // namespace
