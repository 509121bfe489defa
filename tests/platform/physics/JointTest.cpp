/*
 * Hangs bodies on joints, lets the world run and compares the pose they settle in with one worked
 * out by hand. A joint without a connected body holds its object to a fixed place in the world.
 * Several tests change a joint's fields between runs, so the joints must take up new values while
 * they are working.
 */
#include "PhysicsTest.h"

#include "platform/physics/joints/ConfigurableJoint.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/physics/joints/SpringJoint.h"

using JointTest = PhysicsTest;

TEST_F(JointTest, AFixedJointHoldsThePoseItWasMadeInUntilPulledTooHard) {
    Load("- {name: A, at: [1, 5, 0], turn: [10, 20, 30], Rigidbody: {mass: 0.5}, BoxCollider: {}, PhysicsWitness: {}}");
    const Vector3 position = Named("A").Position(), forward = Named("A").Forward();
    const Ref<FixedJoint> joint = Named("A").Add<FixedJoint>();
    BodyOf("A").SetVelocity({});
    joint->breakForce = 10;
    RunFor(2);
    EXPECT_THAT(Named("A").Position(), IsNear(position, 0.005f));
    EXPECT_THAT(Named("A").Forward(), IsNear(forward, 0.005f));

    // The weight of 0.5 * 9.81 = 4.9 alone stays under the limit of 10. With 12 sideways the load
    // is about 13, so the joint breaks, the reference to it turns false and the body falls.
    BodyOf("A").AddForce({12, 0, 0});
    RunFor(1);
    EXPECT_FALSE(joint);
    EXPECT_THAT(Witness("A").Take(), testing::ElementsAre("break"));
    EXPECT_LT(HeightOf("A"), 2);
}

TEST_F(JointTest, JoinedBodiesMoveAsOneDoNotCollideAndPartWhenOneGoes) {
    Load(R"(
- {name: Post, at: [0, 5, 0], Rigidbody: {isKinematic: true}, BoxCollider: {}}
- {name: Sign, at: [0.5, 5, 0], Rigidbody: {}, BoxCollider: {}, FixedJoint: {connectedBody: Post}})");
    RunFor(2);
    Named("Post").SetPose({3, 5, 0}, Euler(0, 90, 0));
    RunFor(1);
    // The boxes overlap by half, so they would push each other apart if they collided. Post's
    // quarter turn carries the offset (0.5, 0, 0) round to (0, 0, -0.5).
    EXPECT_THAT(Named("Sign").Position(), IsNear(Vector3(3, 5, -0.5f), 0.01f));

    Named("Post").Destroy();
    RunFor(1);
    EXPECT_LT(HeightOf("Sign"), 2);
}

TEST_F(JointTest, AHingeReadsSignedDegreesAndFollowsLiveLimitsAndItsSpring) {
    Load(R"(
- name: Lid
  turn: 35
  Rigidbody: {angularDrag: 2}
  BoxCollider: {size: [1, 0.1, 2]}
  HingeJoint: {anchor: [0, 0, -1], useLimits: true, minAngle: -10, maxAngle: 20})");
    HingeJoint& hinge = Named<HingeJoint>("Lid");
    const Vector3 pin = hinge.WorldAnchor();
    RunFor(3);
    // The lid was loaded with a turn of 35, so the angle counts from the pose at the start and not
    // from the world's axes. Gravity swings it towards positive angles until the limit.
    EXPECT_NEAR(hinge.Angle(), 20, 0.5f);

    hinge.maxAngle = 75;
    RunFor(3);
    EXPECT_NEAR(hinge.Angle(), 75, 0.5f);

    // The target of -40 lies outside the limits of -10 and 75, so they have to go before the
    // spring can reach it.
    hinge.useLimits = false;
    hinge.useSpring = true;
    hinge.spring = 2000;
    hinge.damper = 200;
    hinge.targetAngle = -40;
    RunFor(3);
    EXPECT_NEAR(hinge.Angle(), -40, 1);
    EXPECT_THAT(hinge.WorldAnchor(), IsNear(pin, 0.01f));
}

TEST_F(JointTest, AWheelOnAHingeTurnsOnAndOnWithoutWobbling) {
    Load("- {name: Wheel, Rigidbody: {angularDrag: 0}, BoxCollider: {size: [2, 2, 0.2]}, HingeJoint: {axis: [0, 0, "
         "1]}}");
    BodyOf("Wheel").SetAngularVelocity({1, 1, 6});
    RunFor(5);
    EXPECT_THAT(BodyOf("Wheel").AngularVelocity(), IsNear(Vector3(0, 0, 6), 0.05f));
    EXPECT_THAT(Named("Wheel").Forward(), IsNear(Vec3::FORWARD, 0.005f));
}

TEST_F(JointTest, ASpringIsARopeWithALiveLength) {
    Load("- {name: A, Rigidbody: {}, SphereCollider: {}, SpringJoint: {spring: 20, damper: 5, maxDistance: 2}}");
    const float sag = 9.81f / 20;
    RunFor(0.5f);
    // Still slack after 0.5 s: it has fallen about 1.2 of the 2 units, at nearly 9.81 * 0.5 = 4.9.
    EXPECT_LT(BodyOf("A").Velocity().y, -4.8f);
    RunFor(6);
    EXPECT_NEAR(HeightOf("A"), -2 - sag, 0.02f);

    Named<SpringJoint>("A").maxDistance = 1;
    RunFor(6);
    EXPECT_NEAR(HeightOf("A"), -1 - sag, 0.02f);
}

TEST_F(JointTest, ConnectingTakesThePosesOfThatMoment) {
    Load("- {name: Frog, Rigidbody: {isKinematic: true}}\n- {name: Fly, Rigidbody: {useGravity: false, drag: 2}}");
    // Both are at the origin here, so the later move to x = 4 stretches the spring and it pulls
    // Fly back. Were the poses taken at the next step, Fly would stay at 4.
    Named("Frog").Add<SpringJoint>().Connect(BodyOf("Fly"));
    Named("Fly").SetPosition({4, 0, 0});
    RunFor(8);
    EXPECT_THAT(Named("Fly").Position(), IsNear(Vec3::ZERO, 0.05f));
}

TEST_F(JointTest, AConfigurableJointLimitsAndDrivesEachAxis) {
    Load(R"(
- name: Drawer
  Rigidbody: {}
  BoxCollider: {}
  ConfigurableJoint:
    {axis: [0, 0, 1], xMotion: Limited, linearLimit: 1.5, angularXMotion: Locked, angularYMotion: Limited,
     angularZMotion: Locked, angularLimits: [0, 30, 0], angularDrive: {damper: 5}})");
    BodyOf("Drawer").SetVelocity({3, 0, 3});
    Named<ConfigurableJoint>("Drawer").targetAngularVelocity.y = 2;
    RunFor(2);
    // The joint's x axis is the world's z, so only the z part of the velocity gets through, up to
    // 1.5. The drive turns the drawer until the 30 degree limit stops it.
    EXPECT_THAT(Named("Drawer").Position(), IsNear(Vector3(0, 0, 1.5f), 0.02f));
    EXPECT_NEAR(Named("Drawer").EulerAngles().y, 30, 1);
}

TEST_F(JointTest, AChainDraggedFastStaysTogether) {
    std::string chain = "- {name: L0, Rigidbody: {isKinematic: true}}\n";
    for (int i = 1; i <= 8; ++i)
        chain += fmt::format(
            "- {{name: L{}, at: [0, {}, 0], Rigidbody: {{mass: {}, drag: 1}}, SphereCollider: {{radius: 0.2}},"
            " ConfigurableJoint: {{connectedBody: L{}, anchor: [0, 0.25, 0]}}}}\n",
            i, -0.5f * i, 0.9f - 0.1f * i, i - 1);
    Load(chain);
    for (int step = 0; step < 300; ++step) {
        Named("L0").SetPosition({4 * std::sin(step * 0.06f), 0, 0});
        RunFrames();
        // Eight links of 0.5 make 4 units at rest, so 5.5 allows some stretch but no link coming
        // apart. The masses shrink from 0.8 to 0.1 towards the end.
        ASSERT_LT(Distance(Named("L0").Position(), Named("L8").Position()), 5.5f) << step;
    }
    RunFor(10);
    EXPECT_NEAR(HeightOf("L8"), -4, 0.1f);
}
