/*
 * Covers the less common things that a level can contain: tags with special effects, helpers
 * around falling objects, and scene events that change the hole's contents without the player.
 * Each test loads a small level from text, acts through Swallow, Launch or a direct call to a
 * component, and compares the state in RM and in the named objects. The three suite names are
 * aliases of LevelTest, so they only group the tests and add no setup of their own. Loops that
 * reuse a level must first undo or allow for what the round before left behind.
 */
#include "finale/tornado/Tornado.h"
#include "hole/falling/FallStateSetManager.h"
#include "hole/launch/AbilitiesManager.h"
#include "interface/hud/HUDCameraSwapButton.h"
#include "levels/darkhouse/Flashlight.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/renderers/LineRenderer.h"
#include "presentation/cameraControls/ButtonCameraSwap.h"
#include "presentation/effects/SmokeTrail.h"
#include "support/LevelTest.h"

namespace {

using TaggedThings = LevelTest;
using FallingHelpers = LevelTest;
using SceneEvents = LevelTest;

TEST_F(TaggedThings, AFlashlightAndEachBatteryLightTheHole) {
    LoadLevel(R"(
        - {name: Beam, Flashlight: {}}
        - {use: Test/Cube, name: Torch, tag: flashlight, at: [3, 0, 0]}
        - {use: Test/Cube, name: Cell, tag: battery, at: [-3, 0, 0]})");
    for (const char* name : {"Torch", "Cell"}) {
        // The light is put out before each round. Otherwise the Cell could pass on the time that
        // the Torch had given.
        RM::flashlight->turnedOn = false;
        RM::flashlight->timeLeft = 0;
        ASSERT_TRUE(Swallow(name));
        EXPECT_TRUE(RM::flashlight->turnedOn) << name;
        EXPECT_GT(RM::flashlight->timeLeft, 4) << name;
    }
}

// The Cube's Swapper names the camera Wide. The HUD button appears with that camera as its goal
// when the Cube is swallowed, and goes away when the Cube is launched.
TEST_F(TaggedThings, ASwapperOffersItsCameraForAsLongAsItIsHeld) {
    LoadLevel("- {use: Test/Cube, tag: swapper, at: [3, 0, 0], FallState: {detailObject: false}, Swapper: Wide}");
    const HUDCameraSwapButton& offer = *RM::hudCameraSwap;
    EXPECT_FALSE(offer.buttonBg->IsActive());
    ASSERT_TRUE(Swallow("Cube"));
    EXPECT_TRUE(offer.buttonBg->IsActive());
    EXPECT_EQ(offer.button->Get<ButtonCameraSwap>()->goalCam, Ref(Named<Camera>("Wide")));
    Launch();
    EXPECT_FALSE(offer.buttonBg->IsActive());
}

TEST_F(TaggedThings, RotorsWorkUpATornadoThatLetsNothingOut) {
    LoadLevel(R"(
        - {name: Twister, Tornado: {numRotorsRequired: 2}}
        - {name: Shed, TornadoDestructable: {reactTime: Infinite}}
        - {use: Test/Cube, name: First, tag: tornado, at: [3, 0, 0]}
        - {use: Test/Cube, name: Second, tag: tornado, at: [-3, 0, 0], FallState: {detailObject: false}})");
    ASSERT_TRUE(Swallow("First"));
    // One rotor of the two required isn't enough.
    EXPECT_FALSE(RM::tornado->GetActivated());
    ASSERT_TRUE(Swallow("Second"));
    EXPECT_TRUE(RM::tornado->GetActivated());
    // With the tornado active the launch is refused, so the count stays at 1.
    Launch();
    EXPECT_EQ(RM::holeContents->GetCount(), 1);
}

// The three cases are a plain thing, one with an alternate spawn place, and one with detailObject
// off. The first and third return to where they started, and the second goes to (-3, 0, 2).
TEST_F(FallingHelpers, ARespawnedThingIsBackAtItsPlaceAndCanBeSwallowedAgain) {
    for (const auto& [fields, place] : {std::pair{"", Vector3(3, 0, 0)},
                                        {"respawnInfo: {alternateSpawnLocation: [-3, 0, 2]}", Vector3(-3, 0, 2)},
                                        {"detailObject: false", Vector3(3, 0, 0)}}) {
        SCOPED_TRACE(fields);
        // The expected scales start from 1, so the growth of the case before must not carry over.
        Restart();
        // In the format text, doubled braces become single ones around `fields`. An empty string
        // gives `FallState: {}`.
        LoadLevel(fmt::format("- {{use: Test/Cube, at: [3, 0, 0], FallState: {{{}}}}}", fields));
        SceneObject& cube = Named("Cube");
        for (int round = 1; round <= 2; ++round) {
            ASSERT_TRUE(Swallow("Cube"));
            // Growth adds up over the rounds, 1.05 and then 1.10. Unlike a launch, a respawn does
            // not take back what the thing gave.
            EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 1 + 0.05f * static_cast<float>(round));
            // Moves the hole well away from both spawn places, so that the Cube doesn't drop
            // straight back in.
            SteerTo({0, 0, -4});
            cube.Send("Respawn");
            RunFor(2);
            EXPECT_LT(Distance(cube.Position(), place), 0.1f);
            EXPECT_EQ(cube.LocalScale(), Vec3::ONE);
            EXPECT_EQ(cube.Layer(), 0);
            EXPECT_EQ(RM::holeContents->GetCount(), 0);
            EXPECT_FALSE(RM::abilitiesManager->launchUnlocked);
        }
    }
}

TEST_F(FallingHelpers, GroupsMultiplyGrowthAndTheNearestHoldsAThingStill) {
    LoadLevel(R"(
        - name: Yard
          FallStateGroup: {growth: 0.5, freezeUntilCamera: 1}
          children:
            - {use: Test/Cube, name: Plain, at: [2, 0, 0]}
            - {use: Test/Cube, name: Own, at: [3, 0, 0], FallState: {scaleModifier: 3, freezeUntilCamera: 5}}
            - {use: Test/Cube, name: Hidden, at: [4, 0, 0], active: false}
            - {name: Shed, FallStateGroup: {growth: 0.4, freezeUntilCamera: 2}, children: [{use: Test/Cube, name: Later, at: [5, 0, 0]}]}
            - {name: Bed, FallStateGroup: {growth: 2}, children: [{use: Test/Cube, name: Richer, at: [6, 0, 0]}]})");
    // Hidden is inactive at load and wakes only now, yet it must get the same values as Plain.
    Named("Hidden").SetActive(true);
    RunFor(0.1f);
    const std::tuple<const char*, float, int> cases[] = {
        {"Plain", 0.05f, 1}, {"Own", 1.5f, 5}, {"Hidden", 0.05f, 1}, {"Later", 0.02f, 2}, {"Richer", 0.1f, 1}};
    for (const auto& [name, growth, shot] : cases) {
        EXPECT_FLOAT_EQ(Named<FallState>(name).scaleModifier, growth) << name;
        EXPECT_EQ(Named<FallState>(name).freezeUntilCamera, shot) << name;
        EXPECT_TRUE(Named<Rigidbody>(name).isKinematic) << name;
    }
}

TEST_F(FallingHelpers, AColliderComesOnBelowTheGroundAndAWatchedThingReportsItsLanding) {
    LoadLevel(R"(
        - {name: Ghost, at: [3, 2, 0], Rigidbody: {isKinematic: true}, SphereCollider: {enabled: false},
           EnableColliderBelowGround: {}}
        - {use: Test/Cube, at: [-3, 0, 0], FallStateHelper: {magnitudeCheckerMultiplier: 2}})");
    EXPECT_FALSE(Named<Collider>("Ghost").IsEnabled());
    // The order matters: going below the ground switches the collider on, and coming back up to 2
    // must not switch it off.
    for (const float height : {-0.1f, 2.0f}) {
        Named("Ghost").SetPosition({3, height, 0});
        RunFrames();
        EXPECT_TRUE(Named<Collider>("Ghost").IsEnabled());
    }

    std::vector<std::string> lines;
    Log::SetVerbose(true);
    // The callback writes into the local `lines` by reference, so the redirect has to be removed
    // before this test ends.
    Log::Redirect([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    // Lifted to height 1, the Cube falls, which gives both the change of velocity and the
    // collision to report.
    Named("Cube").SetPosition({-3, 1, 0});
    RunFor(1);
    Log::Redirect({});
    Log::SetVerbose(false);
    EXPECT_THAT(lines, testing::IsSupersetOf({testing::StartsWith("Cube velocity changed"),
                                              testing::StartsWith("Cube collided with Ground")}))
        << "Either may say how many like it were held back.";
}

TEST_F(FallingHelpers, ABurningThingTrailsSmokeOfItsOwnSizeWhileAboveTheGround) {
    LoadLevel("- {use: Test/Cube, at: [3, 0.1, 0], FallState: {hasFireEffects: true, detailObject: false}}");
    RunFor(2);
    const SmokeTrail& trail = Named<SmokeTrail>("Cube Smoke Trail");
    const LineRenderer& smoke = *trail.Owner().GetInChildren<LineRenderer>();
    EXPECT_TRUE(smoke.IsEnabled()) << "Standing on the ground is not sinking.";
    EXPECT_NEAR(smoke.startWidth, 0.87f, 0.05f);
    // The front of the line sits on the Cube, and its far end has drifted up past height 2.
    EXPECT_LT(Distance(smoke.positions.front(), Named("Cube").Position()), 0.01f);
    EXPECT_GT(smoke.positions.back().y, 2);

    // Frozen, the Cube stays at the heights set below instead of falling between the checks.
    Named<FallState>("Cube").Freeze();
    for (const float height : {-1.0f, 1.0f}) {
        Named("Cube").SetPosition({3, height, 0});
        // Waits a little longer than the fade time. Below the ground the trail must then be gone,
        // and back above it the trail must have returned.
        RunFor(trail.trailFadeTime + 0.1f);
        EXPECT_EQ(smoke.IsEnabled(), height > 0);
    }
}

TEST_F(SceneEvents, PutThingsIntoTheHoleAndTakeThemOutWithoutALaunch) {
    LoadLevel(R"(
        - {use: Test/Cube, name: Bunny, at: [3, 0, 0], FallState: {detailObject: false, scaleModifier: 1}}
        - {use: Test/Cube, name: Kept, at: [-3, 0, 0], FallState: {detailObject: false, dontScaleHole: true}}
        - {CheckForNumberOfBunnies: {bunnySets: [{bunnies: [Bunny, Kept]}]}})");
    HoleContents& contents = *RM::holeContents;
    // AddBunny is a routine that takes time: nothing is in the hole after 0.4 s, and the thing is
    // there by 0.6 s.
    contents.StartRoutine(contents.AddBunny(Named("Bunny")));
    RunFor(0.4f);
    EXPECT_EQ(contents.GetCount(), 0);
    RunFor(0.2f);
    EXPECT_TRUE(contents.Contains(Named("Bunny")) && Named("Bunny").HasTag("bunny"));
    EXPECT_TRUE(Named<ParticleSystem>("Heart Particles").IsPlaying());

    ASSERT_TRUE(Swallow("Kept"));
    const float grown = RM::holeScale->GetScale();
    contents.RemoveDirectlyFromContents(Named("Bunny"));
    contents.RemoveDirectlyFromContents(Named("Kept"));
    EXPECT_EQ(contents.GetCount(), 0);
    // Of the two removed, only Bunny changes the scale: half its scaleModifier of 1 is 0.5, while
    // Kept has dontScaleHole.
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), grown - 0.5f);
    // Removing it this way empties the contents list but leaves the thing's own state as in the
    // hole.
    EXPECT_TRUE(Named<FallState>("Kept").GetInHole());

    contents.PlayChickenEat();
    EXPECT_TRUE(Named<ParticleSystem>("Feather Particles").IsPlaying());
    EXPECT_TRUE(Audio::IsPlaying("Fox Hole") && Audio::IsPlaying("Chicken"));
}

TEST_F(SceneEvents, AResetHoleIsEmptyAndShutUntilItReopens) {
    LoadLevel(R"(
        - {use: Test/Cube, at: [3, 0, 0], FallState: {detailObject: false}}
        - {use: Test/Ball, at: [-3, 0, 0]})");
    ASSERT_TRUE(Swallow("Cube"));
    RM::holeContents->SetFire(true, false);
    RM::holeContents->Reset();
    // Contents and scale are reset separately. The first empties the hole and puts out the fire;
    // after both the hole has size 0 and swallows nothing until Reopen.
    RM::holeScale->Reset();
    EXPECT_EQ(RM::holeContents->GetCount(), 0);
    EXPECT_FALSE(RM::holeContents->GetFire());
    EXPECT_FALSE(Swallow("Ball"));
    EXPECT_EQ(RM::holeScale->GetTransformScale(), 0);

    RM::holeScale->Reopen();
    EXPECT_TRUE(Swallow("Ball"));
}

TEST_F(SceneEvents, ASetCanBeCompletedByDecreeOrBySwallowingItAllAtOnce) {
    LoadLevel(R"(
        - {use: Test/Cube, at: [3, 0, 0]}
        - {use: Test/Ball, at: [-3, 0, 0]}
        - {name: First, active: false}
        - {name: Second, active: false})",
              1, R"(FallStateSetManager: {fallStateSets: [
                  {fallStates: [Cube], goToCamera: -1, eventOnComplete: First.SetActive(true)},
                  {fallStates: [Ball], goToCamera: -1, eventOnComplete: Second.SetActive(true)}]})");
    FallStateSetManager& sets = *World::Find<FallStateSetManager>();
    sets.ForceComplete(0);
    // Forcing a set runs its event but doesn't swallow its members, so the Cube is still active.
    EXPECT_TRUE(Named("First").IsActive() && Named("Cube").IsActive());
    // The valid indices are 0 and 1. An index past the end logs one error and runs no event.
    sets.ForceComplete(2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(Named("Second").IsActive());

    // DebugComplete also makes the members go, so the Ball is inactive afterwards.
    sets.fallStateSets[1].DebugComplete();
    EXPECT_TRUE(Named("Second").IsActive());
    EXPECT_FALSE(Named("Ball").IsActive());
}

} // namespace
