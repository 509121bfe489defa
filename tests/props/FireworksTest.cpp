/*
 * Plays scripted levels around the firework prop and checks what its fuse, flight and burst do to
 * the hole, the screen, the sound and nearby props. A test loads a level from text, lights a
 * rocket or spawns a projectile directly, then advances simulated time and looks at the outcome.
 * The fixture counts explosions through a listener on the rocket, and that count belongs to the
 * test, not to the level, so it carries over when a loop loads another level. Two further tests
 * cover burning crates and lightning between conductors, the first with a small counting component
 * defined here.
 */
#include "hole/HoleContents.h"
#include "hole/substances/Water.h"
#include "hole/substances/WaterAnimation.h"
#include "interface/hud/NuvGameUI.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/effects/ColorOverlay.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/camera/CameraManager.h"
#include "props/PropTest.h"
#include "props/fire/Burning.h"
#include "props/fire/LightningStrike.h"
#include "props/rockets/Rocket.h"
#include "props/rockets/RocketProjectile.h"

namespace {

class Fireworks : public PropTest {
protected:
    // Call this after LoadLevel and before anything can set the rocket off, since a burst that
    // precedes the listener isn't counted. The returned Ref turns false once the rocket is
    // destroyed, which several tests use as their sign that it has been cleared away.
    Ref<Rocket> WatchRocket() {
        Rocket& rocket = Named<Rocket>("Firework");
        rocket.onRocketExplode.Add(rocket, [this] { ++explosions; });
        return rocket;
    }
    // Skips the fuse and the hole by spawning the projectile template unrotated at the point, so a
    // target belongs straight above it. The call also uses up one second, which the timing of the
    // checks after it has to allow for.
    void FireFrom(Vector3 point) {
        World::Instantiate(Content::Template("Props/Rocket"), point, Quaternion());
        RunFor(1);
    }

    // Survives LoadLevel within one test, so a loop that expects the same count in each round has
    // to reset it.
    int explosions = 0;
};
// A TEST_P body runs only for an instantiated suite, so the tests below depend on this line.
AT_BOTH_RATES(Fireworks);

TEST_P(Fireworks, ALitRocketThatIsSwallowedComesOutAsAFirework) {
    LoadLevel("- {use: Machines/Firework, at: [3, 0, 0]}");
    const Ref<Rocket> rocket = WatchRocket();
    rocket->Light();
    ASSERT_TRUE(Swallow("Firework"));
    EXPECT_FALSE(Audio::IsPlaying("Fuse"));

    ASSERT_TRUE(RunUntil([] { return bool(World::Find<RocketProjectile>()); }));
    // Taken while the projectile still exists, so that its height can be read at the burst and its
    // removal can be seen at the end.
    const Ref<SceneObject> firework = World::Find<RocketProjectile>()->Owner();
    ASSERT_TRUE(RunUntil([&] { return explosions > 0; }));
    EXPECT_GT(firework->Position().y, 15);
    EXPECT_GT(ColorOverlay::Current().a, 0.5f);
    RunFor(4.2f);
    EXPECT_EQ(explosions, 1);
    // One expression covers three leftovers: the rocket, the projectile's object and the burst
    // effect must all be gone 4.2 seconds after the explosion.
    EXPECT_FALSE(rocket || firework || World::Find("Burst"));
}

// Sets the firework off by its own fuse in the open, from inside the hole, and by electrified
// water. In the water case Light is not called, so the water alone has to trigger it. In each case
// the hole must end up empty, with one explosion counted.
TEST_P(Fireworks, OneThatHasGoneOffIsGoneForGoodTheHoleNeitherKeepsItNorThrowsItBackOut) {
    enum class Way { Fuse, HolesFirework, ElectricWater };
    for (const Way way : {Way::Fuse, Way::HolesFirework, Way::ElectricWater}) {
        LoadLevel(
            "- {use: Water/Effects}\n- {use: Machines/Firework, at: [3, 0, 0], FallState: {detailObject: false}}");
        const Ref<Rocket> rocket = WatchRocket();
        if (way == Way::ElectricWater) {
            RM::holeContents->SetWater(true);
            RM::water->GetWaterAnimation()->SetElectricity(true);
            SteerTo({3, 0, 0});
        } else {
            rocket->Light();
            if (way == Way::HolesFirework) {
                ASSERT_TRUE(Swallow("Firework"));
            }
        }
        // The scoped enum has no stream output of its own, so the cast labels a failure with 0 for
        // the fuse, 1 for the hole's firework and 2 for the water.
        ASSERT_TRUE(RunUntil([&] { return explosions > 0; }, 12)) << int(way);
        RM::holeContents->SetWater(false);

        // The player asks for a launch all through the seconds before what is left of it is cleared away.
        bool kept = false, thrownOut = false;
        // The loop ends when the rocket is destroyed, so Launch has to let game time pass. The Ref
        // is tested before its owner is read, and Launch comes last because the rocket may vanish
        // during it. Both flags latch: a single bad moment is remembered even if later ones look
        // right.
        while (rocket) {
            kept = kept || RM::holeContents->Contains(rocket->Owner());
            thrownOut = thrownOut || rocket->Owner().Position().y > 0;
            Launch();
        }
        EXPECT_FALSE(kept) << int(way);
        EXPECT_FALSE(thrownOut) << int(way);
        EXPECT_EQ(RM::holeContents->GetCount(), 0) << int(way);
        EXPECT_EQ(explosions, 1) << int(way);
        // The next round expects exactly 1 again, and the fixture's count would otherwise reach 2.
        explosions = 0;
    }
}

// The firework is swallowed first and the duck second, so the duck is the top object when
// something beneath it disappears. Removing a lower entry must not set the ring sliding or change
// what is on top.
TEST_P(Fireworks, OneThatGoesOffUnderWhatCameInAfterItLeavesTheRingAsItWas) {
    LoadLevel("- {use: Machines/Firework, at: [3, 0, 0], FallState: {detailObject: false}}\n"
              "- {use: Machines/Duck, at: [-3, 0, 0], FallState: {detailObject: false}}");
    const Ref<Rocket> rocket = WatchRocket();
    rocket->Light();
    ASSERT_TRUE(Swallow("Firework"));
    ASSERT_TRUE(Swallow("Duck"));
    // The ring's picture has settled on the duck by the time the firework goes off.
    const SpringFloat& slide = RM::gameUI->renderCamPositionSpring;
    ASSERT_TRUE(RunUntil([&] { return explosions > 0; }, 12));
    // An assertion on the starting condition: with the spring's target already near 0, the next
    // check can tell a slide caused by the burst from one still under way. The spring is held by
    // reference, so both reads see live values.
    ASSERT_LT(std::abs(slide.TargetValue), 0.01f);
    RunFrames();
    EXPECT_LT(std::abs(slide.CurrentValue), 0.05f);
    EXPECT_EQ(RM::holeContents->GetTopObject(), &Named("Duck"));
    EXPECT_FALSE(RM::holeContents->Contains(rocket->Owner()));
}

// Separates the fire that a launching firework lends the hole from fire that was swallowed. Once
// the projectile is out, the first must be gone, while the second, brought by the cube tagged
// fire, must remain.
TEST_P(Fireworks, TheHoleBurnsOnlyWhileItLaunchesUnlessFireWentInMeanwhile) {
    for (const bool fireMeanwhile : {false, true}) {
        LoadLevel(
            "- {use: Machines/Firework, at: [3, 0, 0]}\n- {use: Test/Cube, name: Ember, tag: fire, at: [3, 0, 1.5]}");
        WatchRocket()->Light();
        ASSERT_TRUE(Swallow("Firework"));
        EXPECT_TRUE(RM::holeContents->GetFire()) << "while it launches";
        if (fireMeanwhile) {
            ASSERT_TRUE(Swallow("Ember"));
        }
        ASSERT_TRUE(RunUntil([] { return bool(World::Find<RocketProjectile>()); }, 3));
        RunFrames();
        EXPECT_EQ(RM::holeContents->GetFire(), fireMeanwhile);
    }
}

// Light is never called: the firework stands on a flammable cube and must already be lit when
// LoadLevel returns. The goal has no gravity and so hangs at rest, which means that a speed above
// 1.9 shows it was kicked.
TEST_P(Fireworks, OneLitByAFlameTakesOffByItselfAndKicksWhatItHits) {
    LoadLevel(R"(
        - {use: Test/Cube, at: [3, 0, 0], tag: flammable}
        - {use: Machines/Firework, at: [3, 0.6, 0]}
        - {name: RocketGoal, at: [5, 4, 0], SphereCollider: 1, Rigidbody: {useGravity: false}})");
    const Ref<Rocket> rocket = WatchRocket();
    EXPECT_TRUE(rocket->GetLit());
    ASSERT_TRUE(RunUntil([&] { return explosions > 0; }, 5));
    EXPECT_TRUE(RunUntil([] { return SpeedOf("RocketGoal") > 1.9f; }, 1));
    EXPECT_TRUE(Audio::IsPlaying("Fireworks Explode"));
}

// The rocket ends up unlit in both rounds, once because it was put out and once because it went
// off, so the explosion count is what tells them apart. Plain water goes first: the count is 0
// after it and 1 after the electrified round, without a reset.
TEST_P(Fireworks, WaterPutsOneOutUnlessItIsElectrified) {
    for (const bool electric : {false, true}) {
        LoadLevel("- {use: Water/Effects}\n- {use: Machines/Firework, at: [3, 0, 0]}");
        const Ref<Rocket> rocket = WatchRocket();
        RM::holeContents->SetWater(true);
        RM::water->GetWaterAnimation()->SetElectricity(electric);
        rocket->Light();
        SteerTo({3, 0, 0});
        RunFor(2);
        EXPECT_FALSE(rocket->GetLit());
        EXPECT_EQ(explosions, electric ? 1 : 0);
    }
}

TEST_P(Fireworks, HitsReachTheSetPieces) {
    // The clip lengths fit the waits below. Flinch lasts 1.5 seconds and then returns to Sit, so
    // it is still playing after FireFrom's one second and is over after the further two seconds
    // that open the next round.
    Content::AddFile("animations/test_gull.animation", R"(
animation test_gull
  clip Sit 1 loop
    Wing turn.z 0
  clip Flinch 1.5 then Sit
    Wing turn.z 0 30 0
  clip Tumble 1 loop
    Wing turn.z wave 60
  on OnHit play Flinch
  on OnFall play Tumble
)");
    LoadLevel(R"(
        - {name: Lamp, active: false}
        - {name: Vent, at: [-4, 4, 3], model: lantern, BoxCollider: {isTrigger: true}, HQVentTrigger: {onVentHit: Lamp.SetActive(true)}}
        - {at: [0, 4, 3], BoxCollider: {isTrigger: true}, FireworksCrowTrigger: {crows: Crow}}
        - {use: Creatures/Crow, at: [0, 5, 3], FallState: {isPinned: true}, AIBehavior: {currentState: Sleep}, remove: [Bird]}
        - {at: [4, 4, 3], BoxCollider: {}, FireworksOverlook: {platform: Deck, chunk1: A, chunk2: B, overlookProps: Bench, seagAnim: Gull}}
        - {name: Gull, Animator: test_gull, children: [{name: Wing}]}
        - {name: Deck, at: [4, 6, 3], Rigidbody: {isKinematic: true}}
        - {name: A, Rigidbody: {isKinematic: true}}
        - {name: B, Rigidbody: {isKinematic: true}}
        - {name: Bench, Rigidbody: {isKinematic: true}})");
    const Ref<ButtonToCam> near = RM::cameraManager->GetCameras()[0];
    // Repeating one camera four times gives indices 0 to 3 to step through without needing other
    // viewpoints. The crow's hit moves the index to 1, NextCamera to 2, and the hits on the
    // overlook account for the step to 3.
    RM::cameraManager->SetGameCameras({near, near, near, near});

    EXPECT_FALSE(Named<Renderer>("Vent").IsEnabled()) << "a target drawn for placing it is unseen in play";
    FireFrom({-4, 1, 3});
    EXPECT_TRUE(Named("Lamp").IsActive());
    FireFrom({0, 1, 3});
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);
    EXPECT_LT(At("Crow").z, 2.5f);
    FireFrom({4, 1, 3});
    // The overlook is hit while the index is still 1, and it must not give way yet.
    EXPECT_TRUE(Named<Rigidbody>("A").isKinematic) << "too early";

    RM::cameraManager->NextCamera();
    // The same shot three times over must release A, then B, then Bench, one per hit. The first
    // pair is spelled out so that the type of the list can be deduced.
    for (const auto& [part, gull] : {std::pair{"A", "Flinch"}, {"B", "Flinch"}, {"Bench", "Tumble"}}) {
        RunFor(2);
        EXPECT_EQ(Named<Animator>("Gull").CurrentState(), "Sit");
        EXPECT_TRUE(Named<Rigidbody>(part).isKinematic) << part;
        FireFrom({4, 1, 3});
        EXPECT_FALSE(Named<Rigidbody>(part).isKinematic) << part;
        EXPECT_EQ(Named<Animator>("Gull").CurrentState(), gull);
    }
    EXPECT_EQ(RM::cameraManager->GetIndex(), 3);
}

// The burst is triggered directly at a distance, so the crows react to the explosion and not to a
// hit. First must kick before Second does; the later shot into the trigger knocks both off their
// places.
TEST_P(Fireworks, CrowsKickInTurnAtABurstAndHopAgainOnceTheyAreKnockedOff) {
    LoadLevel(R"(
        - {at: [0, 2, 3], BoxCollider: {isTrigger: true}, FireworksCrowTrigger: {crows: [First, Second]}}
        - {name: First, use: Creatures/Crow, at: [-2, 3, 3], turn: 180, FallState: {isPinned: true}, AIBehavior: {currentState: Sleep}, remove: [Bird]}
        - {name: Second, use: Creatures/Crow, at: [2, 3, 3], turn: 180, FallState: {isPinned: true}, AIBehavior: {currentState: Sleep}, remove: [Bird]})");
    const auto plays = [](const char* crow, const char* clip) { return Named<Animation>(crow).IsPlaying(clip); };
    World::Instantiate(Content::Template("Props/Rocket"), {6, 6, 3}, Quaternion()).Get<RocketProjectile>()->Explode();
    ASSERT_TRUE(RunUntil([&] { return plays("First", "BirdKick"); }, 0.2f));
    EXPECT_TRUE(Audio::IsPlaying("Crow"));
    EXPECT_FALSE(plays("Second", "BirdKick"));
    EXPECT_TRUE(RunUntil([&] { return plays("Second", "BirdKick"); }, 0.4f));

    FireFrom({0, 1, 3});
    for (const char* crow : {"First", "Second"}) {
        // These crows are turned by 180 degrees and go towards positive z, whereas the unturned
        // crow in the test above went from z 3 to below 2.5.
        EXPECT_GT(At(crow).z, 4) << crow << " flies backwards, as it faces";
        EXPECT_FALSE(plays(crow, "BirdKick"));
        EXPECT_TRUE(plays(crow, "Idle"));
    }
}

} // namespace

/// Counts the messages of a fire.
class BurnCounter final : public Component {
public:
    // Read through a reference by the test below, so the value seen there follows the messages as
    // they arrive.
    int burns = 0;
    void OnBurned() { ++burns; }
};
// The level text below attaches the component under this registered name, and OnBurned is listed
// as an operation of it.
REGISTER_COMPONENT(BurnCounter, OPERATIONS(OnBurned));

// Counts frames, not seconds, so the result holds at either rate. No message may come in the first
// 1.4 seconds; RunUntil then stops at the first one, and three more frames bring the count to 1 +
// 3 = 4.
TEST_P(Fireworks, WhatCatchesFireSaysSoInEveryFrameOnceItHasBurned) {
    LoadLevel("- {use: Garden/Crate, name: Crate, at: [3, 0, 0], BurnCounter: {}}");
    Named<FallState>("Crate").OnFlareHit();
    RunFor(1.4f);
    EXPECT_GT(Named<ParticleSystem>("Fire Particles").ParticleCount(), 5);
    const int& burns = Named<BurnCounter>("Crate").burns;
    EXPECT_EQ(burns, 0);
    ASSERT_TRUE(RunUntil([&] { return burns > 0; }, 0.25f));
    RunFrames(3);
    EXPECT_EQ(burns, 4);
}

// The spacing brackets the reach of a strike: A to B is 1.9, which it must cross, and B to Far is
// 2.1, which it must not. Far therefore never gets a LightningStrike of its own. Later the strikes
// are gone, while A keeps its line renderer, switched off.
TEST_P(Fireworks, LightningRunsAlongConductorsInReachAndDiesWithItsSource) {
    Load(R"(
- {name: Coil, LightningStrike: {}}
- {name: A, tag: conductor, at: [1.5, 0, 0]}
- {name: B, tag: conductor, at: [3.4, 0, 0]}
- {name: Far, tag: conductor, at: [5.5, 0, 0]})");
    RunFor(0.9f);
    EXPECT_EQ(Named<LightningStrike>("A").GetTarget().Get(), &Named("B"));
    EXPECT_FALSE(Named("Far").Get<LightningStrike>());
    RunFor(2.5f);
    EXPECT_TRUE(World::FindAll<LightningStrike>().empty());
    EXPECT_FALSE(Named<LineRenderer>("A").IsEnabled());
}
