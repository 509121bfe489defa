/*
 * Checks that the drawn position of bodies nested under a moving one is smooth between physics
 * steps and jumps at once on a teleport. SetUp builds the family and lets it come to rest; the
 * tests then set velocities and compare DrawPosition from frame to frame.
 */
#include "PhysicsTest.h"

/// Frames are much shorter than steps here, so most are drawn between two.
class InterpolationTest : public PhysicsTest {
protected:
    static constexpr float SPEED = 5;

    void SetUp() override {
        fps = 240;
        Load(R"(
- {name: Early, at: [0, 0, 20], Rigidbody: {useGravity: false}}
- name: Cart
  Rigidbody: {useGravity: false}
  children:
    - {name: Flag, at: [0, 0, 5], Rigidbody: {isKinematic: true}}
    - {name: Ball, at: [0, 0, 10], Rigidbody: {useGravity: false}}
    - {name: Stone, at: [0, 0, 15], Rigidbody: {useGravity: false}})");
        Named("Early").SetParent(Named("Cart")); // It is simulated before its parent, and the others after.
        // Long enough for Stone to fall asleep, which the first test asserts before it moves the
        // parent.
        RunFor(2);
    }
};

TEST_F(InterpolationTest, NestedBodiesEachGlideAtTheirOwnSpeed) {
    ASSERT_TRUE(BodyOf("Stone").IsSleeping());
    BodyOf("Cart").SetVelocity({SPEED, 0, 0});
    BodyOf("Ball").SetVelocity({0, SPEED, 0});
    BodyOf("Early").SetVelocity({0, -SPEED, 0});
    const Vector3 stone = Named("Stone").Position();
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        ASSERT_THAT(Named("Stone").DrawPosition(), IsNear(stone, 1e-3f))
            << "A sleeper twitches as its parent sets off.";
    }

    for (const auto& [name, direction] :
         {std::pair{"Cart", Vec3::RIGHT}, {"Flag", Vec3::RIGHT}, {"Ball", Vec3::UP}, {"Early", Vec3::DOWN}}) {
        for (int frame = 0; frame < 12; ++frame) {
            const Vector3 before = Named(name).DrawPosition();
            RunFrames();
            // One frame's movement times the frame rate is a speed, so a stutter in a single frame
            // fails. Flag is kinematic and rides with Cart, while Ball and Early show only their
            // own velocity.
            ASSERT_THAT((Named(name).DrawPosition() - before) * fps, IsNear(direction * SPEED, 0.05f)) << name;
        }
    }
}

TEST_F(InterpolationTest, ATeleportShowsAtOnceAlsoForTheBodiesBelow) {
    BodyOf("Cart").SetVelocity({SPEED, 0, 0});
    BodyOf("Ball").SetVelocity({SPEED, 0, 0});
    RunFrames(11);
    Named("Cart").Translate({0, 100, 0});
    for (const char* name : {"Cart", "Flag", "Ball"})
        EXPECT_NEAR(Named(name).DrawPosition().y, 100, 1e-3f) << name;
}
