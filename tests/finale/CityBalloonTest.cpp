/*
 * Checks how a controller takes a balloon to named markers: by a timed glide that the balloon
 * follows on a spring, or by an immediate jump when the marker has no time. The tests call
 * `GotoPosition` and then compare the goal, the moving flag and the balloon as time runs.
 */
#include "finale/drone/BigCityBalloonController.h"
#include "support/LevelTest.h"

namespace {

class CityBalloon : public LevelTest {
protected:
    static BigCityBalloonController& Mover() { return Named<BigCityBalloonController>("Mover"); }
    static Vector3 BalloonAt() { return Named("Balloon").Position(); }

    /// A balloon over the square, a glide to the tower and a jump to the park, which two markers share.
    void LoadCity() {
        // Only the tower has a time, so going to the park is a jump.
        LoadLevel(R"(
            - {name: Balloon, at: [0, 6, 0], model: test_shed, scale: 0.5}
            - {name: Tower, at: [6, 8, 4]}
            - {name: ParkWest, at: [-5, 5, 2]}
            - {name: ParkEast, at: [5, 5, 2]}
            - name: Mover
              BigCityBalloonController:
                balloon: Balloon
                bobDist: 0.6
                balloonMovementSpring: {AngularFrequency: 8, DampingRatio: 0.9}
                positions:
                  - {transform: Tower, timeToPosition: 2, ID: tower}
                  - {transform: ParkWest, ID: park}
                  - {transform: ParkEast, ID: park})");
    }
};

} // namespace

TEST_F(CityBalloon, ItGlidesThereHangsStillAtTheEndAndThenBobsWithinItsReach) {
    LoadCity();
    EXPECT_FALSE(Named("Tower").IsActive()) << "markers are hidden";
    RunFor(1.5f);
    EXPECT_LT(Distance(BalloonAt(), Vector3(0, 6, 0)), 0.31f) << "it bobs at rest, within half its reach on each axis";

    // An unknown name is ignored and starts no glide.
    Mover().GotoPosition("nowhere");
    EXPECT_FALSE(Mover()._moving);

    Mover().GotoPosition("tower");
    RunFor(1);
    EXPECT_TRUE(Mover()._moving);
    // One of the two seconds has passed, so the goal is midway between (0, 6, 0) and (6, 8, 4).
    EXPECT_LT(Distance(Mover()._goalPosition, Vector3(3, 7, 2)), 0.1f) << "half way at half time";
    EXPECT_LT(Distance(BalloonAt(), Mover()._goalPosition), 1) << "the balloon trails it on its spring";
    ASSERT_TRUE(RunUntil([] { return !Mover()._moving; }, 1.2f));
    // Compared exactly, so the glide must end on the marker itself and not just near it.
    EXPECT_EQ(Mover()._goalPosition, Vector3(6, 8, 4));
    RunFor(0.4f);
    EXPECT_LT(Distance(BalloonAt(), Vector3(6, 8, 4)), 0.15f) << "the bob has only begun to grow";
    RunFor(3);
    EXPECT_LT(Distance(BalloonAt(), Vector3(6, 8, 4)), 0.55f);
}

TEST_F(CityBalloon, AJumpLandsAtOnceOnTheLastMarkerOfItsNameEvenMidGlide) {
    LoadCity();
    Mover().GotoPosition("tower");
    RunFor(0.5f);
    Mover().GotoPosition("park");
    EXPECT_FALSE(Mover()._moving) << "the glide is over";
    // Exact with no frame run in between: a jump bypasses the spring.
    EXPECT_EQ(BalloonAt(), Vector3(5, 5, 2)) << "the last of the two";
    // Longer than the 1.5 s the glide had left, so one still running would have carried the
    // balloon away.
    RunFor(2.5f);
    EXPECT_LT(Distance(BalloonAt(), Vector3(5, 5, 2)), 0.6f) << "and the stopped glide pulls it no further";
}
