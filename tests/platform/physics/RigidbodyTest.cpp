/*
 * Drives rigid bodies through rest, forces, contacts, constraints, wheels, force fields and
 * fractures, and checks positions and velocities against values worked out by hand. A frame is one
 * step of 0.02 s here, so 50 frames make a second. Most tests load a scene, change bodies or
 * colliders between frames and run on. Such changes have to take effect without a step in between,
 * and must wake bodies that sleep on what was changed.
 */
#include "PhysicsTest.h"

#include "platform/content/Content.h"
#include "platform/physics/FracturedObject.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/WheelCollider.h"
#include "platform/physics/forces/ForceManager.h"

using RigidbodyTest = PhysicsTest;
using testing::ElementsAre;

namespace {

// Nothing slows or pulls this body, so its velocity shows just what a test did to it. The mass of
// 2 tells modes that divide by mass from those that do not.
const std::string FLOATER = "- {name: A, Rigidbody: {mass: 2, useGravity: false, angularDrag: 0}, BoxCollider: {}}\n";
const std::string CRATE = "- {name: Crate, at: [0, 0.5, 0], Rigidbody: {}, BoxCollider: {}, PhysicsWitness: {}}\n";

} // namespace

TEST_F(RigidbodyTest, EveryShapeComesToRestOnTheGroundAndSleeps) {
    // The height at rest is half the box's or the cylinder's height, and the radius for the ball
    // and the lying capsule.
    const std::pair<const char*, float> shapes[] = {{"BoxCollider: {size: [1, 0.4, 1]}", 0.2f},
                                                    {"SphereCollider: {radius: 0.3}", 0.3f},
                                                    {"CapsuleCollider: {axis: X, radius: 0.25}", 0.25f},
                                                    {"CylinderCollider: {radius: 0.3, height: 1.2}", 0.6f}};
    for (auto [shape, height] : shapes) {
        LoadOnGround(fmt::format("- {{name: A, at: [0, 1, 0], Rigidbody: {{}}, {}}}", shape));
        RunFor(4);
        EXPECT_THAT(Named("A").Position(), IsNear(Vector3(0, height, 0), 0.05f)) << shape;
        EXPECT_TRUE(BodyOf("A").IsSleeping()) << shape;
    }
}

TEST_F(RigidbodyTest, OnAModelAColliderStandsOnThePivotUnlessItSaysWhere) {
    Content::AddFile("templates/Stool.yaml", "{MeshRenderer: {}, BoxCollider: {size: 0.5}}");
    // Beside a MeshRenderer a collider without a centre has its bottom at the pivot, so the object
    // rests at 0. A given centre is taken as it is: the cylinder's bottom is then at 1 - 0.6 =
    // 0.4, so the object rests at -0.4. Even a centre of 0 counts as given.
    const std::pair<const char*, float> shapes[] = {
        {"MeshRenderer: {}, BoxCollider: {size: [1, 0.4, 1]}", 0},
        {"MeshRenderer: {}, SphereCollider: 0.3", 0},
        {"MeshRenderer: {}, CapsuleCollider: {axis: X, radius: 0.25}", 0},
        {"MeshRenderer: {}, CylinderCollider: {radius: 0.3, height: 1.2}", 0},
        {"MeshRenderer: {}, CylinderCollider: {radius: 0.3, height: 1.2, center: [0, 1, 0]}", -0.4f},
        {"MeshRenderer: {}, BoxCollider: {size: 0.8, center: 0}", 0.4f},
        {"use: Stool, BoxCollider: {size: 2}", 0},
        {"CylinderCollider: {radius: 0.3, height: 1.2}", 0.6f},
    };
    for (auto [shape, height] : shapes) {
        LoadOnGround(fmt::format("- {{name: A, at: [0, 1.5, 0], {}, Rigidbody: {{}}}}", shape));
        RunFor(4);
        EXPECT_THAT(Named("A").Position(), IsNear(Vector3(0, height, 0), 0.05f)) << shape;
    }
}

TEST_F(RigidbodyTest, AStackStands) {
    std::string stack;
    for (int i = 0; i < 6; ++i)
        stack += fmt::format("- {{name: B{0}, at: [0, {0}.5, 0], Rigidbody: {{}}, BoxCollider: {{}}}}\n", i);
    LoadOnGround(stack);
    RunFor(8);
    // The boxes start exactly touching, so the top one may neither sink nor drift by more than 0.1
    // in 8 s.
    EXPECT_THAT(Named("B5").Position(), IsNear(Vector3(0, 5.5f, 0), 0.1f));
    EXPECT_TRUE(BodyOf("B5").IsSleeping());
}

TEST_F(RigidbodyTest, WithoutAColliderItFalls) {
    LoadOnGround("- {name: A, Rigidbody: {}}");
    BodyOf("A").SetVelocity({});
    RunFrames(50);
    EXPECT_NEAR(BodyOf("A").Velocity().y, -9.81f, 0.01f);
}

TEST_F(RigidbodyTest, ForceModesAndThePause) {
    // The speed that a push of 10 gives a mass of 2. Force makes 10 / 2 * 0.02 = 0.1 and
    // Acceleration 10 * 0.02 = 0.2, while Impulse makes 10 / 2 = 5 and VelocityChange 10.
    const std::tuple<ForceMode, float, float> cases[] = {{ForceMode::Force, 0.1f, 0},
                                                         {ForceMode::Acceleration, 0.2f, 0},
                                                         {ForceMode::Impulse, 5, 5},
                                                         {ForceMode::VelocityChange, 10, 10}};
    Load(FLOATER);
    for (auto [mode, speed, speedAfterPause] : cases) {
        for (float scale : {1.0f, 0.0f}) {
            BodyOf("A").SetVelocity({});
            Time::SetScale(scale);
            BodyOf("A").AddForce({10, 0, 0}, mode);
            // At scale 0 these frames take no step, and a Force or Acceleration given in them is
            // lost, while an Impulse or VelocityChange stays. The three frames after them show
            // that a Force acts for one step and not for longer.
            RunFrames(2);
            Time::SetScale(1);
            RunFrames(3);
            EXPECT_NEAR(BodyOf("A").Velocity().x, scale > 0 ? speed : speedAfterPause, 1e-4f);
        }
    }
}

TEST_F(RigidbodyTest, TeleportKeepsVelocityAndHeavyDragStillMoves) {
    Load(FLOATER);
    BodyOf("A").SetVelocity({1, 0, 0});
    Named("A").SetPosition({0, 50, 0});
    RunFrames(50);
    EXPECT_THAT(Named("A").Position(), IsNear(Vector3(1, 50, 0), 0.01f));

    BodyOf("A").drag = 16;
    RunFrames();
    // A drag of 16 over a step of 0.02 s takes about a third of the speed, not the whole of it.
    EXPECT_NEAR(BodyOf("A").Velocity().x, 0.7f, 0.05f);
}

TEST_F(RigidbodyTest, ActivatingUnfreezingMovingAndPushingInOneCallLosesNothing) {
    Load("- {name: A, active: false, Rigidbody: {isKinematic: true, useGravity: false, freezePosition: x},"
         "   BoxCollider: {}}");
    Named("A").SetActive(true);
    // The push comes while the body is still kinematic and frozen along x, and no step runs before
    // both are lifted. It must count all the same: 2 units/s for 1 s from the new place.
    BodyOf("A").AddForce({2, 0, 0}, ForceMode::Impulse);
    BodyOf("A").isKinematic = false;
    BodyOf("A").ClearConstraints();
    Named("A").SetPosition({0, 0, 7});
    RunFrames(50);
    EXPECT_THAT(Named("A").Position(), IsNear(Vector3(2, 0, 7), 0.01f));
}

TEST_F(RigidbodyTest, FrozenAxesHoldAgainstContacts) {
    LoadOnGround("- {name: A, at: [0, 1, 0], Rigidbody: {freezePosition: y, freezeRotation: xyz}, SphereCollider: {}}\n"
                 "- {name: Ramp, at: [3, 0.5, 0], turn: [0, 0, 50], BoxCollider: {size: [4, 0.5, 4]}}");
    BodyOf("A").SetVelocity({6, 0, 0});
    RunFor(2);
    // The ramp would lift the ball and roll it, and gravity would pull it down. Height and
    // rotation are compared exactly, as a frozen axis may not even drift.
    EXPECT_FLOAT_EQ(HeightOf("A"), 1);
    EXPECT_LT(Named("A").Position().x, 3);
    EXPECT_EQ(Named("A").Rotation(), Quaternion{});
}

TEST_F(RigidbodyTest, SpinIsCappedAndTheQuaternionKeepsItsSign) {
    Load(FLOATER);
    BodyOf("A").AddTorque({500, 0, 0}, ForceMode::VelocityChange);
    for (int i = 0; i < 60; ++i) {
        const Quaternion before = Named("A").LocalRotation();
        RunFrames();
        // At 20 radians/s a step turns by 0.4, which gives a dot product of cos(0.2) = 0.98. A
        // quaternion that changed its sign would give -0.98, and the 60 steps cover almost four
        // turns, so the places where that could happen are passed.
        ASSERT_GT(glm::dot(before, Named("A").LocalRotation()), 0.9f);
    }
    EXPECT_NEAR(BodyOf("A").AngularVelocity().x, 20, 0.01f);
}

TEST_F(RigidbodyTest, ChildCollidersJoinTheNearestBodyAndChangeLive) {
    LoadOnGround(R"(
- name: Table
  at: [0, 1, 0]
  Rigidbody: {}
  BoxCollider: {size: [2, 0.2, 2]}
  children: [{name: Foot, at: [0, -0.5, 0], BoxCollider: {}}])");
    RunFor(2);
    // Foot has no body of its own and carries the table: its bottom is 0.5 + 0.5 = 1 below the
    // pivot.
    EXPECT_NEAR(HeightOf("Table"), 1, 0.02f);

    Named("Table").SetLocalScale({1, 2, 1});
    RunFor(2);
    EXPECT_NEAR(HeightOf("Table"), 2, 0.02f);

    Named<Collider>("Foot").SetEnabled(false);
    RunFor(2);
    // Only the table top is left, 0.2 thick and scaled by 2, so half of 0.4 lies below the pivot.
    EXPECT_NEAR(HeightOf("Table"), 0.2f, 0.02f);
}

TEST_F(RigidbodyTest, OnlyKinematicBodiesRideOnASimulatedParent) {
    Load(R"(
- name: Parent
  Rigidbody: {useGravity: false}
  children:
    - {name: Free, at: [0, 5, 0], Rigidbody: {useGravity: false}}
    - {name: Held, at: [0, 9, 0], Rigidbody: {isKinematic: true}, BoxCollider: {}})");
    BodyOf("Parent").SetVelocity({2, 0, 0});
    RunFrames(100);
    // Free is a child, but it is simulated and keeps its place in the world. Held is kinematic and
    // goes along, 2 units/s for 2 s, and its collider with it.
    EXPECT_THAT(Named("Free").Position(), IsNear(Vector3(0, 5, 0), 0.001f));
    EXPECT_THAT(Named<Collider>("Held").WorldBounds().center, IsNear(Vector3(4, 9, 0), 0.001f));
}

TEST_F(RigidbodyTest, ABodyMadeKinematicAsItsColliderGoesStaysPut) {
    Load("- {name: Snack, at: [0, 5, 0], Rigidbody: {}, BoxCollider: {}}");
    RunFrames(5);
    // By now it falls at about 1 unit/s. Neither that speed nor a pose from the last step may move
    // it once it is kinematic, hence the exact comparison.
    BodyOf("Snack").isKinematic = true;
    Named<Collider>("Snack").SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({{0, 9, 0}, Vec3::DOWN})); // A query brings the world up to date between steps.
    const Vector3 held = Named("Snack").Position();
    RunFrames(50);
    EXPECT_EQ(Named("Snack").Position(), held);
}

TEST_F(RigidbodyTest, ASleeperFallsWhenItsSupportGoesInAnyWay) {
    // A sleeper does not notice by itself that it hangs in the air, so each of these changes has
    // to wake it.
    const std::function<void()> ways[] = {
        [] { Named("Crate").SetLayer(Layers::Named("Fall")); },
        [] {
            Named("Ground").Translate({0, -9, 0});
        },
        [] { Named("Ground").Destroy(); }, [] { Named<Collider>("Ground").isTrigger = true; },
        [] { Physics::IgnoreCollision(Named<Collider>("Ground"), Named<Collider>("Crate")); }};
    for (const auto& removeSupport : ways) {
        LoadOnGround(CRATE);
        ASSERT_TRUE(RunUntil([] { return BodyOf("Crate").IsSleeping(); }));
        removeSupport();
        RunFor(1);
        // In 1 s it falls about 4.9, to -4.4, so it does not reach the ground that was moved down
        // by 9. The message gives the index of the way, as the reference points into the array.
        EXPECT_LT(HeightOf("Crate"), -3) << &removeSupport - ways;
    }
}

TEST_F(RigidbodyTest, TogglingAColliderEndsItsIgnoring) {
    LoadOnGround(CRATE);
    Physics::IgnoreCollision(Named<Collider>("Ground"), Named<Collider>("Crate"));
    Named<Collider>("Ground").SetEnabled(false);
    Named<Collider>("Ground").SetEnabled(true);
    RunFor(1);
    // The pair collides again after the toggle, otherwise the crate would have fallen.
    EXPECT_NEAR(HeightOf("Crate"), 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, FrictionCombines) {
    // A slide from 4 units/s goes v^2 / (2 g friction).
    const std::pair<Combine, float> cases[] = {
        {Combine::Average, 0.4f}, {Combine::Minimum, 0.2f}, {Combine::Multiply, 0.12f}, {Combine::Maximum, 0.6f}};
    for (auto [combine, friction] : cases) {
        LoadOnGround(CRATE);
        RunFor(0.2f);
        Named<Collider>("Crate").material = {0.2f, 0.2f, 0, combine};
        BodyOf("Crate").SetVelocity({4, 0, 0});
        RunFor(5);
        EXPECT_NEAR(Named("Crate").Position().x, 16 / (2 * 9.81f * friction), 0.15f);
    }
}

TEST_F(RigidbodyTest, AContactTellsBothSidesHowItHitAndABouncyOneRebounds) {
    LoadOnGround(CRATE + "- {name: Ball, at: [0, 3, 0], Rigidbody: {mass: 0.1, useGravity: false}, PhysicsWitness: {},"
                         "   SphereCollider: {material: {bounciness: 0.5, bounceCombine: Maximum}}}");
    RunFor(0.2f);
    // Drops the crate's landing on the ground, so that its first impact is the ball's.
    Witness("Crate").impacts.clear();
    BodyOf("Ball").SetVelocity({0, -6, 0});
    RunFor(1);

    ASSERT_THAT(Witness("Ball").Take(), ElementsAre("hit Crate", "leave Crate"));
    const PhysicsWitness::Impact ball = Witness("Ball").impacts.at(0), crate = Witness("Crate").impacts.at(0);
    EXPECT_THAT(ball.point, IsNear(Vector3(0, 1, 0), 0.15f));
    EXPECT_THAT(ball.normal, IsNear(Vec3::UP, 0.01f));
    // The other's velocity minus its own: 0 - (-6) = 6. The normal points from the other towards
    // the one that is told, so the crate gets both with opposite signs.
    EXPECT_THAT(ball.relativeVelocity, IsNear(Vector3(0, 6, 0), 0.05f));
    // The ball's change of momentum: from 6 down to 3 up at a mass of 0.1 is 0.9.
    EXPECT_THAT(ball.impulse, IsNear(Vector3(0, 0.9f, 0), 0.05f));
    EXPECT_EQ(crate.relativeVelocity, -ball.relativeVelocity);
    EXPECT_EQ(crate.normal, -ball.normal);
    EXPECT_NEAR(BodyOf("Ball").Velocity().y, 3, 0.2f);
}

TEST_F(RigidbodyTest, AFastPebbleDoesNotPassThroughAThinWall) {
    Load("- {name: A, Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.05}, PhysicsWitness: {}}\n"
         "- {name: Wall, at: [5, 0, 0], BoxCollider: {size: [0.02, 9, 9]}}");
    BodyOf("A").SetVelocity({90, 0, 0});
    RunFor(1);
    // It covers 1.8 a step, far more than the wall's 0.02 and its own size together, so testing
    // for overlap at the end of a step would miss the wall.
    EXPECT_LT(Named("A").Position().x, 5);
    EXPECT_NEAR(Witness("A").impacts.at(0).relativeVelocity.x, -90, 0.1f);
}

TEST_F(RigidbodyTest, UnsoundTransformsBringNoNaN) {
    LoadOnGround(CRATE + FLOATER);
    for (float scale : {0.0f, -1.0f, 1.0f}) {
        Named("Crate").SetLocalScale(Vector3(scale));
        // Infinity is set in the first round only, so the last position of 5 must come through
        // exactly. The NaN force is given in each round, and the crate has to stay near its place
        // in spite of it.
        Named("A").SetPosition(Vector3(scale == 0 ? INFINITE : 5));
        BodyOf("Crate").AddForce(Vector3(std::nanf("")));
        RunFor(1);
        EXPECT_THAT(Named("Crate").Position(), IsNear(Vec3::ZERO, 2.0f)) << scale;
    }
    EXPECT_EQ(Named("A").Position(), Vector3(5));
}

TEST_F(RigidbodyTest, AnExplosionFadesWithDistanceAndCanLift) {
    // A push of 10 on a mass of 2 gives at most 5. The strength fades with the distance to the
    // box's surface, 2.5 - 0.5 = 2, so a radius of 4 leaves half and a radius of 1 nothing. A
    // radius of 0 means no fading. Lifting by 2.5 puts the origin that much lower, which makes the
    // direction diagonal.
    const std::tuple<float, float, Vector3> cases[] = {
        {4, 0, {2.5f, 0, 0}}, {1, 0, {}}, {0, 0, {5, 0, 0}}, {0, 2.5f, Normalized(Vector3(1, 1, 0)) * 5.0f}};
    for (auto [radius, upward, velocity] : cases) {
        Load(FLOATER);
        BodyOf("A").AddExplosionForce(10, {-2.5f, 0, 0}, radius, upward, ForceMode::Impulse);
        EXPECT_THAT(BodyOf("A").Velocity(), IsNear(velocity, 0.01f));
    }
}

TEST_F(RigidbodyTest, WheelsCarryRollAndSteer) {
    LoadOnGround(R"(
- name: Scooter
  at: [0, 0.7, 0]
  Rigidbody: {mass: 8, freezeRotation: z}
  BoxCollider: {size: [0.4, 0.4, 2]}
  children:
    - {name: Front, at: [0, 0, 0.8], WheelCollider: {}}
    - {name: Back, at: [0, 0, -0.8], WheelCollider: {}})");
    BodyOf("Scooter").SetVelocity({0, 0, PI});
    RunFor(2);
    EXPECT_NEAR(HeightOf("Scooter"), 0.65f, 0.02f);
    EXPECT_TRUE(Named<WheelCollider>("Back").IsGrounded());
    // PI units a second on a wheel of radius 0.5, whose rim measures PI, is one turn a second.
    EXPECT_NEAR(Named<WheelCollider>("Back").Rpm(), 60, 1);

    Named<WheelCollider>("Front").steerAngle = 20;
    RunFor(1);
    EXPECT_GT(Named("Scooter").Forward().x, 0.4f);
}

TEST_F(RigidbodyTest, AForceFieldActsWithinItsMaskWhileItsGeneratorIsOn) {
    Load(R"(
- {name: Field, at: [10, 0, 0], ForceManager: {}, ForceGenerator: {kind: Vortex, strength: 5}, ForceMask: {radius: 2}}
- {name: Inside, at: [10, 0, 1], Rigidbody: {mass: 9, useGravity: false}}
- {name: Edge, at: [10, 0, 2.5], Rigidbody: {useGravity: false}}
- {name: Outside, at: [10, 0, 4], Rigidbody: {useGravity: false}})");
    Named<ForceManager>("Field").Register(Named<ForceGenerator>("Field"), Named("Field"));
    Named<ForceManager>("Field").Register(Named<ForceMask>("Field"), Named("Field"));
    RunFrames();
    Named<ForceGenerator>("Field").SetEnabled(false);
    RunFrames(5);
    // One step of strength 5 gives 5 * 0.02 = 0.1 in spite of the mass of 9, so the field sets an
    // acceleration. Edge, 0.5 beyond the mask's radius, gets half, and the five frames with the
    // generator off add nothing.
    EXPECT_THAT(BodyOf("Inside").Velocity(), IsNear(Vector3(0.1f, 0, 0), 1e-4f));
    EXPECT_THAT(BodyOf("Edge").Velocity(), IsNear(Vector3(0.05f, 0, 0), 1e-4f));
    EXPECT_EQ(BodyOf("Outside").Velocity(), Vec3::ZERO);
}

TEST_F(RigidbodyTest, AFracturedObjectStandsWholeUntilItBursts) {
    LoadOnGround(R"(
- name: Tower
  at: [0, 5, 0]
  FracturedObject: {intact: Whole}
  children:
    - {name: Whole, BoxCollider: {}}
    - {name: Left, at: [-1, 0, 0], Rigidbody: {}, BoxCollider: {}}
    - {name: Right, at: [1, 0, 0], Rigidbody: {}, BoxCollider: {}})");
    RunFor(1);
    EXPECT_FALSE(Named("Left").IsActive());

    Named<FracturedObject>("Tower").Explode(200, {0, 5, 0});
    RunFor(2);
    EXPECT_FALSE(Named("Whole").IsActive());
    // The intact child is not counted as a chunk.
    EXPECT_EQ(Named<FracturedObject>("Tower").Chunks().size(), 2u);
    EXPECT_LT(Named("Left").Position().x, -3);
    EXPECT_GT(Named("Right").Position().x, 3);
    EXPECT_LT(HeightOf("Right"), 1);
}

TEST_F(RigidbodyTest, AFractureMayBurstByAnImpulse) {
    LoadOnGround(R"(
- {name: Tower, at: [0, 5, 0], FracturedObject: {}, children: [{name: Left, at: [-1, 0, 0], Rigidbody: {mass: 2}, BoxCollider: {}}]})");
    Named<FracturedObject>("Tower").Explode(8, {0, 5, 0}, 0, ForceMode::Impulse);
    RunFrames();
    // The impulse of 8 is divided by the mass of 2 and points away from the centre, so Left leaves
    // at -4.
    EXPECT_NEAR(BodyOf("Left").Velocity().x, -4, 0.1f);
}

TEST_F(RigidbodyTest, ForcesOnAnInactiveBodyDoNotPileUp) {
    Load("[{name: A, active: false, Rigidbody: {useGravity: false}}]");
    for (int step = 0; step < 50; ++step) {
        BodyOf("A").AddForce(Vec3::UP);
        BodyOf("A").AddTorque(Vec3::UP);
        RunFrames();
    }
    // Only this push, with no frame between it and the activation, may show: 1 * 0.02 along x. The
    // 50 earlier ones, and the torques, are gone with their frames.
    BodyOf("A").AddForce(Vec3::RIGHT);
    Named("A").SetActive(true);
    RunFrames();
    EXPECT_THAT(BodyOf("A").Velocity(), IsNear(Vec3::RIGHT * Time::STEP, 1e-5f));
    EXPECT_THAT(BodyOf("A").AngularVelocity(), IsNear(Vec3::ZERO, 1e-5f));
}
