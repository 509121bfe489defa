/*
 * Drives a hole past, under and away from physics bodies and checks which of them fall in and that
 * the others stay calm. A test loads one body and a closed pit, then places, moves or widens the
 * pit while the simulation steps. RunWatching gathers the body's peak speed and height along the
 * way, and each new load clears them. Many positions, turns and speeds are random, so the limits
 * have to hold for a whole range of approaches.
 */
#include "PhysicsTest.h"

#include "platform/math/Random.h"

/// A hole as the game builds it: a mouth that moves what touches it to the falling layer, and a rim.
class RimTest : public PhysicsTest {
protected:
    // The pit waits 20 units off with no width, so the body first settles on plain ground. The
    // shape is pasted in as it is and may bring further keys, such as a layer. The mouth spans
    // heights -1.85 to 0.15, so it also touches what still rests on the ground.
    void LoadHoleAnd(std::string_view shape, Vector3 at, Vector3 turn = {}) {
        LoadOnGround(fmt::format(R"(
- {{name: Thing, at: [{}, {}, {}], turn: [{}, {}, {}], Rigidbody: {{}}, {}}}
- name: Pit
  scale: [0, 1, 0]
  at: [-20, 0, 0]
  children:
    - {{name: Rim, layer: Hole, RimCollider: {{}}}}
    - {{name: Mouth, layer: HoleTrigger, at: [0, -0.85, 0], PhysicsWitness: {{}},
        CylinderCollider: {{radius: 0.8, height: 2, isTrigger: true}}}})",
                                 at.x, at.y, at.z, turn.x, turn.y, turn.z, shape));
        Witness("Mouth").onEnter = [](Collider& other) { other.Owner().SetLayer(Layers::Named("Fall")); };
        Witness("Mouth").onExit = [](Collider& other) { other.Owner().SetLayer(0); };
        RunFor(0.5f);
        // Several tests load again for each trial, and the peaks of the trial before must not
        // count.
        _fastest = _highest = 0;
    }

    static void Place(Vector3 position, float scale) {
        Named("Pit").SetPosition(position);
        Named("Pit").SetLocalScale({scale, 1, scale});
    }

    void RunWatching(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            RunFrames();
            // Falling in is fast and allowed: speed counts only while the centre is above the
            // ground, and the signed y leaves out downward motion.
            if (HeightOf("Thing") > 0)
                _fastest =
                    std::max({_fastest, Length(WithY(BodyOf("Thing").Velocity(), 0)), BodyOf("Thing").Velocity().y});
            _highest = std::max(_highest, HeightOf("Thing"));
        }
    }

    void Drive(Vector3 from, Vector3 to, float speed, float scale) {
        // MoveTowards returns the target itself once less than a step remains, so the exact
        // comparison ends the loop. If both ends are equal, nothing is placed and no frame runs.
        for (Vector3 at = from; at != to; RunWatching())
            Place(at = MoveTowards(at, to, speed * Time::STEP), scale);
    }

    void OpenElastically(Vector3 at, float scale) {
        // A damped spring: at u = 0 the sine is -1 and the width 0, at u = 0.15 the sine is 1 and
        // the width about 1.35 times the scale, and near u = 1 the swing is down to a thousandth.
        for (float u = 0; u < 1; u += Time::STEP / 0.75f, RunWatching())
            Place(at, scale * (1 + std::exp2(-10 * u) * std::sin((u - 0.075f) * 2 * PI / 0.3f)));
    }

    static Vector3 Around(float distance) {
        return AngleAxis(Random::Range(0.0f, 360.0f), Vec3::UP) * Vec3::RIGHT * distance;
    }
    // Measured from the origin, so it tells how far the body was moved only if it was loaded at x
    // = z = 0.
    static float Drift() { return Length(WithY(Named("Thing").Position(), 0)); }
    static bool IsSwallowed() { return HeightOf("Thing") < -7.3f; }

    float _fastest = 0; ///< Sideways or upward, while above the ground.
    float _highest = 0;
};

TEST_F(RimTest, WhatFitsFallsIn) {
    // The number is the height of the centre at rest, half the upright extent: 1.5 for the box
    // that is 3 tall.
    const std::pair<const char*, float> things[] = {{"BoxCollider: {size: 0.8}", 0.4f},
                                                    {"BoxCollider: {size: 0.1}", 0.05f},
                                                    {"BoxCollider: {size: [1, 0.04, 0.7]}", 0.02f},
                                                    {"BoxCollider: {size: [0.6, 3, 0.15]}", 1.5f},
                                                    {"SphereCollider: {radius: 0.7}", 0.7f},
                                                    {"CylinderCollider: {radius: 0.5, height: 1}", 0.5f},
                                                    {"CylinderCollider: {radius: 0.3, height: 1, axis: X}", 0.3f},
                                                    {"CapsuleCollider: {radius: 0.25, height: 1.2, axis: Z}", 0.25f}};
    for (auto [shape, height] : things) {
        int swallowed = 0;
        for (int trial = 0; trial < 25; ++trial) {
            LoadHoleAnd(shape, {0, height, 0}, {0, Random::Range(0.0f, 90.0f), 0});
            Drive(Around(3), Around(Random::Range(0.0f, 0.25f)), Random::Range(2.0f, 17.5f), 1);
            RunWatching(150);
            swallowed += IsSwallowed();
            EXPECT_LT(_highest, height + 0.2f) << shape;
        }
        EXPECT_EQ(swallowed, 25) << shape;
    }
}

TEST_F(RimTest, WhatIsTooLargeIsNeitherSwallowedDraggedNorFlungByAPassingHole) {
    for (int trial = 0; trial < 60; ++trial) {
        LoadHoleAnd("BoxCollider: {size: [2, 1, 2]}", {0, 0.5f, 0}, {0, Random::Range(0.0f, 90.0f), 0});
        // The path is 8 units long with its midpoint at aside, so the hole passes within 1.2 units
        // of the box's centre.
        const Vector3 start = Around(4), aside = Around(Random::Range(0.0f, 1.2f));
        Drive(aside + start, aside - start, Random::Range(2.0f, 17.5f), 1);
        RunWatching(50);
        EXPECT_NEAR(HeightOf("Thing"), 0.5f, 0.02f);
        EXPECT_LT(Drift(), 0.03f);
        EXPECT_LT(_fastest, 0.3f);
    }
}

TEST_F(RimTest, NorByOneThatSpringsOpenUnderIt) {
    for (int trial = 0; trial < 30; ++trial) {
        LoadHoleAnd("BoxCollider: {size: [2.4, 1, 2.4]}", {0, 0.5f, 0}, {0, Random::Range(0.0f, 90.0f), 0});
        // The overshoot widens the mouth to about 0.8 * 1.35 = 1.08, still less than the box's
        // half width of 1.2.
        OpenElastically(Around(Random::Range(0.0f, 0.6f)), 1);
        RunWatching(50);
        EXPECT_NEAR(HeightOf("Thing"), 0.5f, 0.02f);
        EXPECT_LT(Drift(), 0.03f);
        EXPECT_LT(_fastest, 0.3f);
    }
}

TEST_F(RimTest, ALargeBallSitsInTheOpeningUntilTheHoleGrows) {
    LoadHoleAnd("SphereCollider: {radius: 1}", {0, 1, 0});
    OpenElastically({0.1f, 0, 0}, 1);
    RunWatching(200);
    // A ball of radius 1 on an opening of radius 0.8 has its centre at sqrt(1 - 0.64) = 0.6, right
    // over the hole's middle.
    EXPECT_THAT(Named("Thing").Position(), IsNear(Vector3(0.1f, 0.6f, 0), 0.02f));
    EXPECT_TRUE(BodyOf("Thing").IsSleeping());

    // The mouth is now 0.8 * 1.3 = 1.04 wide from its middle, more than the ball's radius. The
    // ball is asleep, so the growth has to wake it.
    Place({0.1f, 0, 0}, 1.3f);
    RunWatching(100);
    EXPECT_TRUE(IsSwallowed());
}

TEST_F(RimTest, APlankBridgesTheHoleButTipsInOnceItsMiddleAndOneEndAreOver) {
    LoadHoleAnd("BoxCollider: {size: [2.4, 0.1, 0.4]}", {0, 0.05f, 0});
    Place({}, 1);
    RunWatching(100);
    EXPECT_NEAR(HeightOf("Thing"), 0.05f, 0.01f);

    // The hole now spans x from -0.3 to 1.3, under the middle and the end at 1.2. Before, 0.4
    // units of plank lay on the ground at either end.
    Place({0.5f, 0, 0}, 1);
    RunWatching(40);
    EXPECT_GT(Angle(Named("Thing").Up(), Vec3::UP), 20);
    RunWatching(200);
    EXPECT_TRUE(IsSwallowed());
}

TEST_F(RimTest, WhatIsStuckIsSetFreeWithoutBeingFlungWhenTheHoleLeavesOrCloses) {
    for (int trial = 0; trial < 40; ++trial) {
        LoadHoleAnd("BoxCollider: {size: 1.5}", {0, 0.75f, 0}, {0, Random::Range(0.0f, 90.0f), 0});
        const Vector3 under = Around(0.45f);
        Place(under, 1.2f);
        RunWatching(100);
        if (trial % 2)
            Drive(under, Around(6), Random::Range(6.0f, 17.5f), 1.2f);
        else
            Place(under, 0);
        RunWatching(150);
        // A cube rests at 0.75 on any of its faces, so this holds however it has turned.
        EXPECT_NEAR(HeightOf("Thing"), 0.75f, 0.02f) << trial;
        EXPECT_LT(_fastest, 3) << trial;
        EXPECT_LT(_highest, 1.5f) << trial;
        EXPECT_LT(Drift(), 2) << trial;
    }
}

TEST_F(RimTest, WhatIsInTheShaftGoesAlongWithTheHole) {
    LoadHoleAnd("BoxCollider: {size: 0.5}", {0, 0.25f, 0});
    Place({}, 1);
    // At -0.3 the top of a level box, 0.25 above its centre, has just gone below the ground.
    ASSERT_TRUE(RunUntil([] { return HeightOf("Thing") < -0.3f; }));
    Drive({}, {3, 0, 0}, 17.5f, 1);
    RunWatching(2);
    EXPECT_NEAR(Named("Thing").Position().x, 3, 0.8f);
    RunWatching(100);
    EXPECT_TRUE(IsSwallowed());
}

TEST_F(RimTest, WhatDropsFastLandsOnTheRimOrGoesStraightIn) {
    // At 0.95 the box reaches from 0.75 to 1.15: it overlaps the mouth's edge at 0.8, but its
    // centre is outside.
    for (float x : {0.0f, 0.95f}) {
        LoadHoleAnd("BoxCollider: {size: 0.4}", {x, 40, 0});
        Place({}, 1);
        RunWatching(175);
        EXPECT_EQ(IsSwallowed(), x == 0);
    }
}

TEST_F(RimTest, AColliderCanBeExcusedFromIt) {
    LoadHoleAnd("layer: Fall, BoxCollider: {excludeLayers: [Hole]}", {5, 0.5f, 0});
    RunFor(1);
    EXPECT_LT(HeightOf("Thing"), -3);
}

TEST_F(RimTest, AHeapOfSmallThingsDrainsWithoutJamming) {
    LoadHoleAnd("BoxCollider: {size: [0.5, 0.3, 0.7]}", {0, 0.15f, 0});
    // The copies start between 1 and 18.7 units up, each turned differently, in a ring that is
    // wider than the mouth.
    for (int i = 0; i < 60; ++i)
        World::Instantiate(Named("Thing"), Around(0.9f) + Vec3::UP * (1 + 0.3f * i), Euler(37.0f * i, 11.0f * i, 0));
    RunFor(5);

    // A player goes for whatever is left, again and again.
    const auto leftOver = [] {
        std::vector<Ref<Rigidbody>> bodies = World::FindAll<Rigidbody>();
        std::erase_if(bodies, [](Ref<Rigidbody> body) { return body->Owner().Position().y < -1; });
        return bodies;
    };
    for (int sweep = 0; sweep < 60 && !leftOver().empty(); ++sweep) {
        // The loop's condition has just found a body left and no frame has run since, so front()
        // is valid here.
        Drive(Named("Pit").Position(), WithY(leftOver().front()->Owner().Position(), 0), 6, 1);
        RunWatching(30);
        for (Ref<Rigidbody> body : leftOver())
            ASSERT_LT(body->Velocity().y, 3);
    }
    EXPECT_THAT(leftOver(), testing::IsEmpty());
}
