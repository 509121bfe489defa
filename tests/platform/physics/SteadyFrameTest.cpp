/*
 * Checks two promises of the physics step: that a busy scene, once warmed up, runs without
 * allocating, and that equal scenes end in equal positions. RestlessPit keeps the scene busy by
 * moving, scaling, casting rays and pushing bodies each frame. Both tests load the same text, the
 * second with a heap of bodies added.
 */
#include "PhysicsTest.h"

#include "platform/app/Allocations.h"
#include "platform/scene/Register.h"

namespace {

/// Does what the hole does every frame, and listens as a prop does.
class RestlessPit final : public Component {
    void OnUpdate() override {
        Owner().SetPosition({3 * std::sin(Time::Now() * PI), 0, 0});
        Owner().SetLocalScale({1 + 0.2f * std::sin(Time::Now() * 2 * PI), 1, 1});
        Physics::Raycast({Owner().Position() + Vec3::UP * 5.0f, Vec3::DOWN});
        Physics::SphereCast({Owner().Position(), Vec3::UP}, 0.75f, 5);
        World::ForEachRunning<Rigidbody>([](Rigidbody& body) { body.AddForce(Vec3::DOWN); });
    }
    void OnTriggerEnter(Collider& other) override { other.Owner().SetLayer(Layers::Named("Fall")); }
    void OnTriggerExit(Collider& other, ExitCause) override { other.Owner().SetLayer(0); }
    void OnContactStay(const Contact&) override {}
};

const std::string BUSY_SCENE = R"(
- name: Pit
  layer: HoleTrigger
  RestlessPit: {}
  CylinderCollider: {radius: 0.8, isTrigger: true}
  children: [{name: Rim, layer: Hole, RimCollider: {}}]
- {name: Slab, at: [2, 0.25, 0], Rigidbody: {}, BoxCollider: {size: [3, 0.5, 3]}}
- {name: Drum, at: [2, 1, 0], Rigidbody: {}, CylinderCollider: {}}
- {name: Swing, at: [0, 9, 0], Rigidbody: {}, BoxCollider: {}, HingeJoint: {anchor: [0, 1, 1]}})";

} // namespace

REGISTER_COMPONENT(RestlessPit);

using SteadyFrameTest = PhysicsTest;

TEST_F(SteadyFrameTest, AllocatesNothing) {
    fps = 60;
    LoadOnGround(BUSY_SCENE);
    // Buffers may grow while the scene warms up: the pit swings with a period of 2 seconds, so
    // this covers three swings, and the 240 frames counted below cover two more.
    RunFor(6);
    const std::size_t before = Allocations::Count();
    RunFrames(240);
    EXPECT_EQ(Allocations::Count(), before);
    // Were nothing counted at all, the comparison above would hold for no reason.
    EXPECT_GT(before, 0u);
}

TEST_F(SteadyFrameTest, TheSameSceneTumblesTheSameWayEveryRun) {
    std::string heap = BUSY_SCENE;
    for (int i = 0; i < 100; ++i)
        heap += fmt::format("\n- {{at: [{}, {}, 0], turn: [{}, 0, 9], Rigidbody: {{}}, {}Collider: {{}}, name: H}}",
                            i % 5, 2 + i / 2, 7 * i, i % 2 ? "Box" : "Cylinder");
    std::vector<Vector3> positions[2];
    for (auto& run : positions) {
        Restart();
        LoadOnGround(heap);
        RunFor(5);
        World::ForEachRunning<Rigidbody>([&](Rigidbody& body) { run.push_back(body.Owner().Position()); });
    }
    // Compared without tolerance and in the order of iteration, so that order must repeat too.
    EXPECT_EQ(positions[0], positions[1]);
}
