#include "PhysicsTest.h"

#include "platform/math/Random.h"

#include <bit>

/// Every level's route was tuned on the physics as it stands, so a change to the solver, the step or the generator must
/// be seen. A change that means to alter these results pins the new hash, and says why, in the same commit.
class DeterminismTest : public PhysicsTest {
protected:
    /// A heap of every solid shape, thrown by the game's generator at a ramp, a hinged lid and a hole. Every third
    /// thing is hurled down into the others, and sweeps against them as they move, as falling things do.
    void LoadHeap() {
        static constexpr const char* SHAPES[] = {
            "BoxCollider: {size: [0.8, 0.5, 1.2]}", "SphereCollider: {radius: 0.4}",
            "CapsuleCollider: {axis: Z, radius: 0.25, height: 1.2}", "CylinderCollider: {radius: 0.35, height: 0.6}"};
        std::string heap = R"(
- {name: Ramp, at: [4, 0.5, 0], turn: [0, 0, 20], BoxCollider: {size: [6, 0.4, 4]}}
- {name: Lid, at: [-3, 1, 3], Rigidbody: {mass: 3}, BoxCollider: {size: [2, 0.2, 2]},
   HingeJoint: {anchor: [0, 0, -1], axis: [1, 0, 0], useSpring: true, spring: 50, damper: 5}}
- name: Pit
  at: [-3, 0, -3]
  scale: [2, 1, 2]
  children:
    - {name: Rim, layer: Hole, RimCollider: {}}
    - {name: Mouth, layer: HoleTrigger, at: [0, -0.85, 0], PhysicsWitness: {},
       CylinderCollider: {radius: 0.8, height: 2, isTrigger: true}}
)";
        for (int i = 0; i < 48; ++i) {
            const Vector3 at = Random::InsideUnitSphere() * 5.0f + Vector3(0, 7, 0);
            const Vector3 turn = Random::InsideUnitSphere() * 180.0f;
            const float mass = Random::Range(0.3f, 3);
            const char* detection = i % 3 == 0 ? "Continuous" : "Discrete";
            heap += fmt::format("- {{name: Thing{}, at: [{}, {}, {}], turn: [{}, {}, {}], "
                                "Rigidbody: {{mass: {}, collisionDetection: {}}}, {}}}\n",
                                i, at.x, at.y, at.z, turn.x, turn.y, turn.z, mass, detection,
                                SHAPES[i % std::size(SHAPES)]);
        }
        LoadOnGround(heap);
        for (int i = 0; i < 48; i += 3)
            BodyOf(fmt::format("Thing{}", i)).SetVelocity({0, -40, 0});
        Witness("Mouth").onEnter = [](Collider& other) { other.Owner().SetLayer(Layers::Named("Fall")); };
        Witness("Mouth").onExit = [](Collider& other) { other.Owner().SetLayer(0); };
    }

    /// Over every body's pose, as the robot's runs hash them.
    static std::uint64_t PoseHash() {
        std::uint64_t hash = 0xcbf29ce484222325;
        World::ForEachRunning<Rigidbody>([&](const Rigidbody& body) {
            const Vector3 p = body.Owner().Position();
            const Quaternion q = body.Owner().Rotation();
            for (const float value : {p.x, p.y, p.z, q.x, q.y, q.z, q.w})
                hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3;
        });
        return hash;
    }
};

TEST_F(DeterminismTest, AHeapThrownAtARampALidAndAHoleEndsExactlyAsItAlwaysHas) {
    constexpr std::string_view PINNED = "d93612ad02770c0d";
    std::vector<std::string> hashes;
    for (int run = 0; run < 2; ++run) {
        Restart();
        LoadHeap();
        RunFor(4);
        hashes.push_back(fmt::format("{:016x}", PoseHash()));
        int fallen = 0;
        World::ForEachRunning<Rigidbody>([&](const Rigidbody& body) { fallen += body.Owner().Position().y < -0.5f; });
        EXPECT_GE(fallen, 2) << "into the hole";
        EXPECT_LT(Named("Lid").Forward().y, -0.2f) << "the lid swings down";
    }
    EXPECT_THAT(hashes, testing::Each(testing::Eq(PINNED)));
}

/// Enough for a step to share their contacts out among threads, those between two crates too.
TEST_F(DeterminismTest, ManyCratesDroppedSideBySideEndExactlyAsTheyAlwaysHave) {
    constexpr std::string_view PINNED = "46186990da32bf02";
    std::string crates;
    for (int i = 0; i < 1100; ++i) {
        const Vector3 at = Vector3(i % 25 * 1.1f - 14, 1 + Random::Range(0.0f, 2), i / 25 * 1.1f - 24);
        const Vector3 turn = Random::InsideUnitSphere() * 30.0f;
        crates += fmt::format(
            "- {{name: Crate{}, at: [{}, {}, {}], turn: [{}, {}, {}], Rigidbody: {{}}, BoxCollider: {{}}}}\n", i, at.x,
            at.y, at.z, turn.x, turn.y, turn.z);
    }
    LoadOnGround(crates);
    RunFor(2);
    EXPECT_EQ(fmt::format("{:016x}", PoseHash()), PINNED);
}
