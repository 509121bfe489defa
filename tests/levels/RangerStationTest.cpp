/*
 * The station's danger meter sits at the centre: hens, spots and alarms report to it, and it
 * answers with a cutscene, a step up, and in the end a breakdown. The early tests feed the meter
 * directly to fix its timing and its order of events. The later ones place a single contraption
 * beside it and read the meter to see how often that contraption reported. Since an event takes
 * seconds to show, most tests wait for the meter to become idle before they read it.
 */
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "hole/attachments/HoleSnake.h"
#include "levels/ranger/ChickenJumper.h"
#include "levels/ranger/ChickenSign.h"
#include "levels/ranger/ChickenSnakeAlarm.h"
#include "levels/ranger/RangerRadio.h"
#include "levels/ranger/Searchlight.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/render/renderers/Renderer.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "presentation/light/IndicatorLight.h"
#include "presentation/sound/MusicManager.h"
#include "support/LevelTest.h"

namespace {

/// Seconds from an event to the meter's first step, and to the end of its routine if it has one step.
constexpr float UNTIL_STEP = 2.8f, UNTIL_IDLE = 3.5f;

class RangerStationTest : public LevelTest {
protected:
    /// `meter` holds fields of the `RangerRadio`.
    void LoadStation(std::string_view meter, std::string_view objects = "") {
        LoadLevel(fmt::format("- {{use: Test/RangerStation, RangerRadio: {{{}}}}}\n{}", meter, objects));
    }
    // The level sinks only while it is above its minimum. A minimum of 10 keeps it from sinking at
    // all, so the meter works as a plain counter of the points received.
    void LoadContraption(std::string_view contraption) {
        LoadStation("dangerLevel: 0, minDangerLevel: 10", contraption);
    }

    static RangerRadio& Meter() { return Named<RangerRadio>("RangerStation"); }
    static float Notch() { return Named("Pointer").LocalPosition().z; }
    static Searchlight& Light() { return Named<Searchlight>("Tower"); }
    static float Brightness() { return Named<Renderer>("Beam").PropertyBlock().GetFloat("_Brightness"); }
    static bool HenHasLeft() { return Named<ChickenJumper>("Perch").GetHasJumped(); }

    // The cross product of a unit direction and an offset is as long as the point's distance from
    // that line. With a lamp at the origin facing z, the point (3, 0, 4) gives 3. Only the line
    // counts, so a point behind the lamp can also score low.
    static float BeamMissesBy(Vector3 point) {
        const SceneObject& lamp = Named("Lamp");
        return Length(Cross(lamp.Forward(), point - lamp.Position()));
    }

    // Teleporting crosses nothing on the way, so the time spent at a place is exactly the seconds
    // given.
    void PutHoleAt(float x, float seconds) {
        RM::holeMovement->TeleportTo({x, 0, 0});
        RunFor(seconds);
    }
};

TEST_F(RangerStationTest, TheMeterRisesAfterItsCutsceneAndSinksALevelASecondToItsMinimum) {
    LoadStation("dangerLevel: 1, minDangerLevel: 1");
    Meter().OnDangerEvent(3);
    // This stops just short of the first step: the cutscene is running, but the level must still
    // be unchanged.
    RunFor(UNTIL_STEP - 0.2f);
    EXPECT_TRUE(GameCutscene::IsAnyPlaying());
    EXPECT_EQ(Meter().dangerLevel, 1);

    RunFor(2); // Three steps, the freeze, and most of a second.
    EXPECT_EQ(Meter().dangerLevel, 4);
    EXPECT_NEAR(Notch(), 4, 0.3f);
    // After the peak of 4 the level drops by one each second. The repeated 1 shows that it stops
    // at the minimum.
    for (const int level : {3, 2, 1, 1}) {
        RunFor(1);
        EXPECT_EQ(Meter().dangerLevel, level);
    }
    EXPECT_NEAR(Notch(), 1, 0.01f);
}

TEST_F(RangerStationTest, EventsThatComeDuringAnAlarmAreServedLatestFirst) {
    LoadStation("dangerLevel: 0, minDangerLevel: 10");
    // The first event is taken up at once and the other two have to wait. The latest goes next, so
    // the level runs 1, then 1 + 2 = 3, then 3 + 4 = 7.
    for (const int points : {1, 4, 2})
        Meter().OnDangerEvent(points);

    RunFor(UNTIL_IDLE + 1);
    // Each pass gives one event the time to finish. The second 7 shows that the queue is empty and
    // nothing is served twice.
    for (const int level : {1, 3, 7, 7}) {
        EXPECT_EQ(Meter().dangerLevel, level);
        RunFor(UNTIL_IDLE + 0.3f);
    }
}

TEST_F(RangerStationTest, RunningOverBreaksTheStationDownOnceAndMovesTheLevelOn) {
    // Level and maximum are both 3, so the three points below carry the meter past its limit. The
    // snake is switched on first so that its being turned off can be seen.
    LoadStation("dangerLevel: 3, minDangerLevel: 3, maxDangerLevel: 3");
    const float holeScale = RM::holeScale->GetScale();
    Named<HoleSnake>("HoleSnake").SetSnakeHole(true);
    EXPECT_FALSE(Named("Lodger").IsActive());
    Meter().OnDangerEvent(3);

    ASSERT_TRUE(RunUntil([] { return RM::cameraManager->GetIndex() == 1; }));
    EXPECT_GT(Named<Rigidbody>("Cargo").Velocity().x, 4);
    EXPECT_GT(Named<Rigidbody>("Lodger/Head").Velocity().x, 1);
    EXPECT_FALSE(Named<HoleSnake>("HoleSnake").IsOn());
    // The cutscene must hand the hole back as it was, at the same size and free to move.
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), holeScale);
    EXPECT_FALSE(RM::holeMovement->GetDisableMovement());
    EXPECT_EQ(RM::musicManager->GetCurrentMusic(), MusicTrack::aftermath);
    EXPECT_EQ(Light().currentState, Searchlight::State::Off);

    // Nothing stirs it now: not an event, nor the spot, nor time.
    Meter().OnDangerEvent(1);
    PutHoleAt(-5, 6);
    // The level stays at 6 although the minimum is 3, so a broken meter neither climbs nor sinks.
    EXPECT_EQ(Meter().dangerLevel, 6);
    EXPECT_EQ(Named<Rigidbody>("Placard").Velocity(), Vec3::ZERO);
    EXPECT_EQ(Named<IndicatorLight>("Spot").colorSpring.TargetValue, 0);
}

TEST_F(RangerStationTest, ASpotFiresOnceAFillAndSendsNoDangerWhileItCoolsDown) {
    LoadStation("dangerLevel: 0, minDangerLevel: 10, dangerCutscenePredelay: 4");
    const auto isLit = [] { return Named<IndicatorLight>("Spot").colorSpring.TargetValue == 1; };
    // The two visits add up to 3 seconds, but the second between them empties the spot, so neither
    // one fills it.
    PutHoleAt(-5, 1.5f);
    PutHoleAt(0, 1);
    PutHoleAt(-5, 1.5f);
    EXPECT_FALSE(isLit()) << "it drained in between";

    PutHoleAt(-1.75f, 0.6f); // Out of range, but within the buffer.
    EXPECT_TRUE(isLit());
    // A short absence does not undo a spot that has fired. Coming back for 2.2 seconds fires it
    // again and starts its cooldown over.
    PutHoleAt(0, 0.3f);
    PutHoleAt(-5, 2.2f);
    EXPECT_TRUE(isLit()) << "the second firing put the cooldown back";

    // The long wait covers the cooldown, the four-second delay and the steps of the meter. Nothing
    // sinks below 10, so the 2 is all the danger that was ever sent.
    RunFor(20);
    EXPECT_FALSE(isLit());
    EXPECT_EQ(Meter().dangerLevel, 2);
}

TEST_F(RangerStationTest, ASpotKicksItsSignTheWayTheHoleIsGoing) {
    LoadStation("dangerLevel: 0");
    PutHoleAt(-3, 1.5f);
    // The spot is charged by standing still at -3; steering towards -7 then gives the hole a
    // direction, and the sign has to be kicked the same way.
    SteerTo({-7, 0, 0}, 1);
    EXPECT_NEAR(Named<Rigidbody>("Placard").Velocity().x, -2.5f, 0.55f);
}

TEST_F(RangerStationTest, TheSearchlightFollowsWhatAlertsItUntilThatFallsAndThenSweepsDimly) {
    LoadStation("", "- {name: Quarry, at: [-6, 0, 3]}");
    SceneObject& quarry = Named("Quarry");
    Light().OnAlert(quarry.Position(), quarry);
    RunFor(1.2f);
    EXPECT_LT(BeamMissesBy(quarry.Position()), 0.1f);
    EXPECT_FLOAT_EQ(Brightness(), 1.5f);

    // The object moves without a new alert, so the beam can only find it by following the object
    // rather than the position it was given.
    quarry.SetPosition({-3, 0, -2});
    RunFor(3);
    EXPECT_LT(BeamMissesBy(quarry.Position()), 0.7f);
    EXPECT_NEAR(Named("Yoke").Up().y, 1, 0.001f) << "only the lamp tilts";

    // Being 1.5 below the ground counts as fallen. The light gives up, drifts away and dims from
    // 1.5 to 0.25.
    quarry.SetPosition({-3, -1.5f, -2});
    RunFor(1.5f);
    EXPECT_GT(BeamMissesBy(quarry.Position()), 3);
    EXPECT_FLOAT_EQ(Brightness(), 0.25f);
}

TEST_F(RangerStationTest, ASearchlightPutOutDuringAnAlertStaysOut) {
    LoadStation("");
    Light().OnAlert(Vec3::ZERO, Named("Cargo"));
    RunFor(0.5f);
    Light().SetDisabled();
    // The first alert is still running when the light goes out, and a second one arrives
    // afterwards. Neither may switch it on again.
    Light().OnAlert(Vec3::ZERO, Named("Cargo"));
    RunFor(5);
    EXPECT_EQ(Light().currentState, Searchlight::State::Off);
    EXPECT_EQ(Brightness(), 0);
}

TEST_F(RangerStationTest, TheSignRisesWithItsNetTwistAndBreaksAtTwoTurns) {
    LoadContraption("- {use: Ranger/Signpost, at: [3, 0, 3]}");
    const ChickenSign& sign = Named<ChickenSign>("Signpost");
    const float height = Named("Arm").Position().y;
    // The spin is set again on every frame, because the hinge and damping would otherwise slow the
    // arm before it reached the wanted twist.
    const auto spinUntil = [&](float spin, const std::function<bool()>& done) {
        return RunUntil([&] {
            Named<Rigidbody>("Arm").SetAngularVelocity(Vec3::UP * spin);
            return done();
        });
    };

    // Two full turns are 720 degrees, so 540 is three quarters of the way and the arm should have
    // risen by the same share.
    ASSERT_TRUE(spinUntil(5, [&] { return sign.currentRot > 540; }));
    EXPECT_NEAR(Named("Arm").Position().y - height, 0.75f * sign.twistHeight, 0.015f);
    // Turning back has to undo the twist. If all movement were added up instead, this would have
    // passed two turns and broken the sign.
    ASSERT_TRUE(spinUntil(-5, [&] { return sign.currentRot == 0; }));
    EXPECT_NEAR(Named("Arm").Position().y, height, 0.03f);
    EXPECT_FALSE(HenHasLeft());

    ASSERT_TRUE(spinUntil(5, HenHasLeft));
    RunFor(2 * UNTIL_IDLE);
    EXPECT_EQ(Meter().dangerLevel, 1);
    EXPECT_FALSE(Named("Arm").Get<HingeJoint>());
    EXPECT_TRUE(Named("Hen").IsActive());
    EXPECT_FALSE(Named("Sitting").IsActive());
}

TEST_F(RangerStationTest, TheSwingCountsOnlyAFullFlipAndMissesNoneAtALowFrameRate) {
    // At 20 frames a second, a spin of 11 covers about 31 degrees between frames, which is where a
    // flip could slip through uncounted.
    fps = 20;
    for (const float spin : {2.0f, 9.0f, 11.0f, -13.0f}) {
        Restart();
        LoadContraption("- {use: Ranger/Swing, at: [3, 0, 3]}");
        Rigidbody& seat = Named<Rigidbody>("Seat");
        seat.SetAngularVelocity(Vec3::RIGHT * spin);
        // A body turning about a hinge moves at the cross product of its spin and its offset from
        // that hinge. Setting the spin alone would make the joint fight the motion and eat up the
        // speed.
        seat.SetVelocity(Cross(Vec3::RIGHT * spin, seat.WorldCenterOfMass() - Named<HingeJoint>("Seat").WorldAnchor()));
        RunFor(0.7f);
        // A spin of 2 only rocks the seat, while the other three carry it over, one of them
        // backwards.
        const bool flipped = std::abs(spin) > 5;
        EXPECT_EQ(HenHasLeft(), flipped) << spin;
        EXPECT_EQ(Named("Ropes").IsActive(), !flipped) << spin;
        RunFor(2 * UNTIL_IDLE);
        EXPECT_EQ(Meter().dangerLevel, flipped ? 1 : 0) << spin;
    }
}

TEST_F(RangerStationTest, OnlyTheSnakePressesTheAlarmAndItsHenIsFrightenedOnce) {
    LoadContraption("- {use: Ranger/Alarm, at: [3, 0, 1], ChickenSnakeAlarm: {snakeTip: HoleSnake/Body/Tail}}");
    const Vector3 released = Named("Button").LocalPosition();
    // The tail touches the alarm while the snake is off, so contact alone must not count as a
    // press.
    Named("HoleSnake/Body/Tail").SetPosition(Named("Touch").Position());
    PutHoleAt(3, 1);
    EXPECT_FALSE(HenHasLeft());

    Named<HoleSnake>("HoleSnake").SetSnakeHole(true);
    // Each press is held long enough for the meter to finish and then released. The button moves
    // both times, but the level stays at 1 because the hen leaves only once.
    for (int press = 0; press < 2; ++press) {
        PutHoleAt(3, 2 * UNTIL_IDLE);
        EXPECT_GT(Named("Button").LocalPosition().z, released.z + 0.2f);
        PutHoleAt(0, 2);
        EXPECT_NEAR(Named("Button").LocalPosition().z, released.z, 0.01f);
        EXPECT_EQ(Meter().dangerLevel, 1);
    }
    EXPECT_TRUE(HenHasLeft());
}

TEST_F(RangerStationTest, AnAlarmWithAnEventLeavesItsHenAlone) {
    LoadContraption("- {name: Flag}\n"
                    "- {use: Ranger/Alarm, at: [3, 0, 3], ChickenSnakeAlarm: {snakeTip: HoleSnake/Body/Tail,\n"
                    "   invokeEventOnPress: true, onPressEvent: Flag.SetActive(false)}}");
    // Honking is called directly, so no snake is needed. The flag is raised again before each
    // honk, and the second must leave it up.
    for (const bool first : {true, false}) {
        Named("Flag").SetActive(true);
        Named<ChickenSnakeAlarm>("Alarm").Honk();
        EXPECT_EQ(Named("Flag").IsActive(), !first);
    }
    EXPECT_FALSE(HenHasLeft());
}

TEST_F(RangerStationTest, APlayersCKeyFreesNoHen) {
    LoadContraption("- {use: Ranger/Swing, at: [3, 0, 3]}");
    Input::Send(InputEvent::Key(KeyCode::C, true));
    // Two frames give the key press time to reach anything that reads input.
    RunFrames(2);
    EXPECT_FALSE(HenHasLeft());
}

} // namespace
