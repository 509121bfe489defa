#include "finale/tornado/Tornado.h"
#include "finale/tornado/TornadoDestructable.h"
#include "finale/tornado/TornadoEffect.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/forces/ForceGenerator.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/render/renderers/SplineTube.h"
#include "platform/system/AchievementService.h"
#include "presentation/camera/CameraManager.h"
#include "support/LevelTest.h"

#include <cfenv>

namespace {

using TornadoFinale = LevelTest;

struct Store : AchievementService {
    void Unlock(std::string_view id) override { unlocked += id; }
    void Clear(std::string_view) override {}
    std::string unlocked;
};

std::string Unlocked() {
    return static_cast<Store*>(AchievementService::Installed())->unlocked;
}

/// The real tornado, four rotors around the hole, and `scenery` below them.
constexpr const char* ROTORS = R"(
    - {use: TornadoHolder, Tornado: {onCompleteEvent: Done.SetActive(false)}}
    - {name: Done}
    - {use: Test/Cube, name: Rotor1, tag: tornado, at: [3, 0, 0]}
    - {use: Test/Cube, name: Rotor2, tag: tornado, at: [-3, 0, 0]}
    - {use: Test/Cube, name: Rotor3, tag: tornado, at: [3, 0, 4]}
    - {use: Test/Cube, name: Rotor4, tag: tornado, at: [-3, 0, 4]}
)";

TEST_F(TornadoFinale, RotorsRaiseTheTrailAndTheFourthStartsItWhichWithNothingToBreakIsWonAtOnce) {
    AchievementService::Install(std::make_unique<Store>());
    LoadLevel(ROTORS);
    const TornadoEffect& trail = Named<TornadoEffect>("TornadoHolder/Trail");
    EXPECT_FALSE(trail.GetTrailIsActive());
    for (const auto& [rotor, amount] : {std::pair{"Rotor1", 0.823f}, {"Rotor2", 0.85f}, {"Rotor3", 0.85f}}) {
        ASSERT_TRUE(Swallow(rotor));
        EXPECT_TRUE(trail.GetTrailIsActive()) << rotor;
        EXPECT_NEAR(trail.GetAmount(), amount, 0.001f) << rotor;
        EXPECT_FALSE(RM::tornado->GetActivated());
    }
    // The trail stands as a straight column over the hole: 20 nodes, 0.625 apart.
    ASSERT_EQ(trail.GetNodes().size(), 20u);
    EXPECT_NEAR(trail.GetNodes().back().position.y - trail.GetNodes().front().position.y, 19 * 0.625f, 0.05f);
    EXPECT_TRUE(Named("Done").IsActive());

    // No scenery counts, so both stages are over in the frame it starts.
    ASSERT_TRUE(Swallow("Rotor4"));
    EXPECT_FALSE(RM::tornado->GetActivated());
    EXPECT_FALSE(Named("Done").IsActive());
    EXPECT_EQ(Unlocked(), "WIN_BOSS_FIGHT");
    EXPECT_FALSE(Named("TornadoHolder/Swirl").Get<ForceGenerator>()->IsEnabled());

    // It never starts again.
    RM::tornado->StartTornadoSequence();
    RunFrames();
    EXPECT_FALSE(RM::tornado->GetActivated());
    EXPECT_EQ(Unlocked(), "WIN_BOSS_FIGHT");
}

/// Loose parts of scenery: swallowables held frozen until the tornado flings them.
std::string Parts(std::string_view owner, int count) {
    std::string parts;
    for (int i = 0; i < count; ++i)
        parts += fmt::format("\n    - {{use: Test/Cube, name: {}{}, at: [0, {}, 0]}}", owner, i, 0.5f + 1.1f * i);
    return parts;
}

TEST_F(TornadoFinale, TheTornadoBreaksThePiecesItPassesAndEndsWhenAllHaveBeenCounted) {
    AchievementService::Install(std::make_unique<Store>());
    LoadLevel(fmt::format(R"(
        - {{use: TornadoHolder}}
        - name: Shed
          at: [0, 0, 5]
          TornadoDestructable: {{triggerRadius: 6, destructedFallStates: [Shed/Shed0, Shed/Shed1]}}
          children: {}
        - name: Fence
          at: [5, 0, 0]
          TornadoDestructable: {{reactTime: Short, destructedFallStates: [Fence/Fence0]}}
          children: {}
        )",
                          Parts("Shed", 2), Parts("Fence", 1)));
    TornadoDestructable& shed = Named<TornadoDestructable>("Shed");
    const TornadoDestructable& fence = Named<TornadoDestructable>("Fence");
    const Rigidbody& top = Named<Rigidbody>("Shed/Shed1");
    EXPECT_TRUE(top.isKinematic);
    EXPECT_EQ(RM::tornado->GetDestructablesRequired(), 2);

    // Nothing breaks before the tornado blows, though the hole is within reach.
    RunFor(0.5f);
    EXPECT_FALSE(shed.GetDestructed());
    EXPECT_EQ(top.Owner().Position(), Vector3(0, 1.6f, 5));

    RM::tornado->StartTornadoSequence();
    ASSERT_TRUE(RM::tornado->GetActivated());
    EXPECT_TRUE(Named<ForceGenerator>("TornadoHolder/Swirl").IsEnabled());
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);

    // An instant piece goes in the first frame the hole is near, flung at the hole and upwards; it counts 0.5 s later.
    RunFrames();
    ASSERT_TRUE(shed.GetDestructed());
    const float brokeAt = Time::Now();
    EXPECT_FALSE(top.isKinematic);
    EXPECT_GT(top.Velocity().y, 2);
    EXPECT_GT(Dot(WithY(top.Velocity(), 0), WithY(RM::holePos - top.Owner().Position(), 0)), 1.0f);
    EXPECT_EQ(RM::tornado->GetDestructables(), 0);
    ASSERT_TRUE(RunUntil([&] { return RM::tornado->GetDestructables() == 1; }));
    EXPECT_NEAR(Time::Now() - brokeAt, 0.5f, 0.05f);

    // A short one needs a quarter of a second of the tornado; away from it, it falls back slowly.
    SteerTo({4.8f, 0, 0}, 0.3f);
    EXPECT_TRUE(fence.GetDestructed() || fence.GetRampTimer() > 0);
    ASSERT_TRUE(RunUntil([&] { return !RM::tornado->GetActivated(); }, 3));
    EXPECT_TRUE(fence.GetDestructed());
    EXPECT_EQ(Unlocked(), "WIN_BOSS_FIGHT");
    EXPECT_FALSE(Audio::IsPlaying("sfx_earthquake_loop"));
    EXPECT_FALSE(Named<ForceGenerator>("TornadoHolder/Swirl").IsEnabled());
}

TEST_F(TornadoFinale, WhatTheHoleCannotBreakIsForcedByTheFailsafeOrOutlastedByTheTimeCap) {
    LoadLevel(fmt::format(R"(
        - {{use: TornadoHolder, Tornado: {{maxTornadoTime: {}, destructableStageOne: [Vault]}}}}
        - name: Vault
          at: [0, 0, 1]
          TornadoDestructable: {{reactTime: Infinite, destructedFallStates: [Vault/Vault0]}}
          children: {}
        - name: Safe
          at: [0, 0, -1]
          TornadoDestructable: {{mustBeDestructedFirst: [Vault], countTowardTotalDestructables: false}}
        - {{name: Last, at: [0, 0, 2], TornadoDestructable: {{reactTime: Infinite, triggerRadius: 3}}}}
        )",
                          70, Parts("Vault", 1)));
    const TornadoDestructable& vault = Named<TornadoDestructable>("Vault");
    const TornadoDestructable& safe = Named<TornadoDestructable>("Safe");
    RM::tornado->StartTornadoSequence();
    const float startedAt = Time::Now();
    RunFor(5);
    // The hole sits on both; the vault shakes for ever, and the safe waits for it without a start.
    EXPECT_TRUE(vault.GetTriggered());
    EXPECT_TRUE(Audio::IsPlaying("sfx_earthquake_loop"));
    EXPECT_FALSE(vault.GetDestructed());
    EXPECT_FALSE(safe.GetTriggered());
    EXPECT_EQ(safe.GetRampTimer(), 0);

    // After a minute, stage one's failsafe breaks the vault and it counts at once; then the instant safe goes.
    ASSERT_TRUE(RunUntil([&] { return vault.GetDestructed(); }, 60));
    EXPECT_NEAR(Time::Now() - startedAt, 60, 0.1f);
    EXPECT_EQ(RM::tornado->GetDestructables(), 1);
    EXPECT_FALSE(Named<Rigidbody>("Vault/Vault0").isKinematic);
    RunFrames(2);
    EXPECT_TRUE(safe.GetDestructed());

    // Nothing forces the last piece, so the time cap ends it; the shared earthquake loop ends with the tornado.
    RunFrames();
    EXPECT_TRUE(Audio::IsPlaying("sfx_earthquake_loop"));
    ASSERT_TRUE(RunUntil([&] { return !RM::tornado->GetActivated(); }, 10)) << RM::tornado->GetTimer();
    EXPECT_NEAR(RM::tornado->GetTimer(), 70, 0.05f);
    EXPECT_FALSE(Named<TornadoDestructable>("Last").GetDestructed());
    EXPECT_FALSE(Audio::IsPlaying("sfx_earthquake_loop"));
}

TEST_F(TornadoFinale, AContainerThrowsItsPartsTopFirstWhileAnInstantOneKeepsThem) {
    LoadLevel(fmt::format(R"(
        - {{use: TornadoHolder}}
        - name: Crate
          at: [0, 0, 1]
          TornadoDestructable: {{type: Container, reactTime: Long, destructedFallStates: [Crate/Crate0, Crate/Crate1, Crate/Crate2]}}
          children: {}
        - name: Box
          at: [0, 0, -1]
          TornadoDestructable: {{type: Container, destructedFallStates: [Box/Box0]}}
          children: {}
        )",
                          Parts("Crate", 3), Parts("Box", 1)));
    const std::array crate{&Named<Rigidbody>("Crate/Crate0"), &Named<Rigidbody>("Crate/Crate1"),
                           &Named<Rigidbody>("Crate/Crate2")};
    RM::tornado->StartTornadoSequence();
    // The box has no ramp to make progress along: it goes in the first frame, without a NaN in working out how far
    // along it was.
    std::feclearexcept(FE_INVALID);
    RunFrames();
    EXPECT_FALSE(std::fetestexcept(FE_INVALID));
    RunFor(0.2f);
    EXPECT_TRUE(Named<TornadoDestructable>("Box").GetDestructed());
    EXPECT_TRUE(Named<Rigidbody>("Box/Box0").isKinematic);

    // A third of the 4.5 s ramp throws the top part, two thirds the middle one.
    EXPECT_FALSE(crate[2]->isKinematic);
    EXPECT_TRUE(crate[1]->isKinematic);
    RunFor(1.5f);
    EXPECT_FALSE(crate[1]->isKinematic);
    EXPECT_TRUE(crate[0]->isKinematic);
    RunFor(1.5f);
    EXPECT_FALSE(crate[0]->isKinematic);
    EXPECT_FALSE(Named<TornadoDestructable>("Crate").GetDestructed());
}

TEST_F(TornadoFinale, TheTrailKeepsOneLoopAndFadesOut) {
    LoadLevel("- {use: TornadoHolder}");
    TornadoEffect& trail = Named<TornadoEffect>("TornadoHolder/Trail");
    // Idle, no funnel stands over the hole.
    EXPECT_FALSE(trail.GetTube()->IsEnabled());
    trail.SetTrail(true);
    RunFrames();
    EXPECT_TRUE(trail.GetTube()->IsEnabled());
    const Sound first = trail.GetSound();
    ASSERT_TRUE(first.IsPlaying());
    trail.SetTrail(true);
    RunFor(1);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(trail.GetSound().IsPlaying());

    trail.SetAmount(1);
    trail.SetTrail(false);
    RunFor(1);
    EXPECT_GT(trail.GetAmount(), 0.9f);
    trail.SetTrail(false); // Again while it fades: from the top.
    RunFrames();
    EXPECT_GT(trail.GetAmount(), 0.99f);
    RunFor(2.1f);
    EXPECT_FALSE(trail.GetTrailIsActive());
    EXPECT_FALSE(trail.GetTube()->IsEnabled());
    EXPECT_EQ(trail.GetAmount(), 0);
    EXPECT_FALSE(trail.GetSound().IsPlaying());
}

TEST_F(TornadoFinale, TheFunnelFollowsTheHoleAtThreeQuartersOfItsSizeAndItsTrailLagsBehind) {
    LoadLevel(R"(
        - {use: TornadoHolder}
        - {name: Hut, at: [6, 0, 0], TornadoDestructable: {reactTime: Infinite}})");
    const SceneObject& funnel = Named("TornadoHolder/Funnel");
    const TornadoEffect& trail = Named<TornadoEffect>("TornadoHolder/Trail");
    const TornadoCameraController& rig = Named<TornadoCameraController>("TornadoHolder/Camera Rig");
    EXPECT_EQ(funnel.LocalScale().x, 0);
    RM::tornado->StartTornadoSequence();
    RunFor(1);
    EXPECT_NEAR(funnel.LocalScale().x, 0.75f * RM::holeScale->GetScale(), 0.01f);
    EXPECT_LT(rig.GetShake(), 0.01f);

    SteerTo({6, 0, 0}, 0.2f);
    EXPECT_LT(HoleDistanceTo(Named("TornadoHolder").Position()), 0.2f);
    EXPECT_GT(rig.GetShake(), 0.5f); // The hut is being worked on.
    const std::vector<TornadoEffect::TornadoNode>& nodes = trail.GetNodes();
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const Vector3 above = nodes[i - 1].position + Vec3::UP * trail.GetHeightIncrement();
        EXPECT_NEAR(nodes[i].position.y, above.y, 0.001f) << i;
        EXPECT_LE(Length(WithY(nodes[i].position - above, 0)), TornadoEffect::TornadoNode::CLAMP_DISTANCE + 0.01f);
    }
    EXPECT_NEAR(nodes[0].position.x, RM::holePos.x, 0.01f);
    EXPECT_LT(nodes.back().position.x, 5.5f); // The top has not caught up yet.
}

TEST_F(TornadoFinale, TheRingsComeInAndGoOutOverTheirTimesOrAtOnce) {
    Load(R"(
        - name: Rings
          TornadoFX: {fxHolder: Holder, ringRenderers: [Holder/Ring], animateInTime: 1, animateOutTime: 2}
          children:
            - {name: Holder, children: [{name: Ring, MeshRenderer: {mesh: tornado_funnel, material: Funnel}}]})");
    TornadoFX& rings = Named<TornadoFX>("Rings");
    const SceneObject& holder = Named("Rings/Holder");
    Renderer& ring = Named<Renderer>("Rings/Holder/Ring");
    RunFrames();
    EXPECT_FALSE(holder.IsActive());
    rings.SetEffectsOn(true);
    RunFor(0.5f);
    EXPECT_TRUE(holder.IsActive());
    const float halfway = ring.GetMaterial()->GetFloat("_Amount");
    EXPECT_GT(halfway, 0.9f); // It eases out fast.
    EXPECT_LT(halfway, 1);
    RunFor(0.6f);
    EXPECT_EQ(ring.GetMaterial()->GetFloat("_Amount"), 1);
    rings.SetEffectsOff(true);
    RunFor(1);
    EXPECT_TRUE(holder.IsActive());
    RunFor(1.1f);
    EXPECT_FALSE(holder.IsActive());
    rings.SetEffectsOn(false);
    EXPECT_TRUE(holder.IsActive());
    EXPECT_EQ(ring.GetMaterial()->GetFloat("_Amount"), 1);
}

TEST_F(TornadoFinale, AContainersLidSwingsOpenOnItsHingeAndIsFlungWhenItGoes) {
    LoadLevel(R"(
        - {use: TornadoHolder}
        - name: Chest
          at: [0, 0, 1]
          TornadoDestructable: {type: Container, reactTime: Short, containerLid: Chest/Lid}
          children:
            - use: Test/Plank
              name: Lid
              at: [0, 1, 0]
              FallState: {freezeUntilCamera: 9}
              HingeJoint: {anchor: [0, 0, -0.5], axis: [1, 0, 0]})");
    // The lid hangs from a pivot made on its hinge.
    const Ref<SceneObject> pivot = Named("Chest/Lid Container Holder");
    SceneObject& lid = Named("Chest/Lid Container Holder/Lid");
    EXPECT_NEAR(Distance(pivot->Position(), lid.TransformPoint({0, 0, -0.5f})), 0, 0.001f);

    RM::tornado->StartTornadoSequence();
    RunFor(0.2f);
    const float opened = 360 - pivot->LocalEulerAngles().x; // Backwards about its hinge, towards 90.
    EXPECT_GT(opened, 5);
    EXPECT_LT(opened, 91);
    RunFor(0.2f);
    ASSERT_TRUE(Named<TornadoDestructable>("Chest").GetDestructed());
    EXPECT_FALSE(lid.Get<HingeJoint>());
    EXPECT_FALSE(lid.Get<Rigidbody>()->isKinematic);
}
} // namespace
