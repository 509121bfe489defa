/*
 * Exercises the fireworks level: the shop that tosses out rockets, the flames that light them, the
 * dispensers, the flare targets, the crows and the overlook. Many outcomes depend on three things
 * held outside the props, namely what the hole contains, where it stands and which camera is
 * current, so the cases set these up before they look. Rockets reach the upper targets by being
 * lit, swallowed and launched from beneath, which FireFrom does in one step. Direct calls such as
 * OnHit stand in for a rocket where only the response matters.
 */
#include "core/level/Game.h"
#include "levels/fireworks/FireworksCrowTrigger.h"
#include "levels/fireworks/FireworksOverlook.h"
#include "levels/fireworks/FlammableObjectDispenser.h"
#include "levels/fireworks/FlareTrigger.h"
#include "levels/fireworks/Giftshop.h"
#include "platform/animation/Animation.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/camera/CameraManager.h"
#include "props/fire/Burning.h"
#include "props/rockets/Rocket.h"
#include "support/TwoRateLevelTest.h"

namespace {

// The cases use TEST_P, so each body runs once for each frame rate and its time limits have to
// hold at both.
class FireworksStand : public TwoRateLevelTest {
protected:
    static Giftshop& OpenShop() {
        Named("Giftshop").SetActive(true);
        return Named<Giftshop>("Giftshop");
    }

    /// Drops the next firework through the brazier, swallows it alight and takes the hole under `target` for its
    /// launch, until it bursts.
    [[nodiscard]] bool FireFrom(int drop, Vector3 target) {
        // The fireworks share one name, so the path through the holder picks the right one: drop 2
        // gives "Drop2/Firework".
        const std::string holder = fmt::format("Drop{}", drop);
        Named(holder).SetActive(true);
        const Ref<Rocket> firework = Named<Rocket>(holder + "/Firework");
        // The order matters: the rocket must be alight before it goes down. If it is not lit
        // within 3 s, the swallow is not tried and the caller gets false.
        if (!RunUntil([&] { return firework->GetLit(); }, 3) || !Swallow(holder + "/Firework"))
            return false;
        SteerTo(target, 0.3f);
        // The burst is recognised by its sound, so a rocket that goes up without exploding counts
        // as a failure after 5 s.
        return RunUntil([] { return Audio::IsPlaying("Fireworks Explode"); }, 5);
    }
};
// TEST_P cases run only for the parameters that their suite is given.
AT_BOTH_RATES(FireworksStand);

/// Opens once the hole is open: call `OpenShop`.
constexpr std::string_view SHOP = "- {use: Test/Giftshop, at: [5, 0, 5], active: false}";

int Fireworks() {
    return static_cast<int>(World::FindAll<Rocket>().size());
}

/// Above ground.
int Out(std::string_view name) {
    // The name must match in full, so copies are asked for as "Log(Clone)". The height limit
    // leaves out things that are already falling down the hole but still exist.
    const auto objects = World::FindAll<FallState>();
    return static_cast<int>(std::ranges::count_if(objects, [&](Ref<FallState> thing) {
        return thing->Owner().Name() == name && thing->Owner().Position().y > -1;
    }));
}

/// A brazier at [-4, 0, 0] that lights what drops through it, and fireworks held over it, dropped one by one.
constexpr std::string_view BRAZIER = R"(
        - {name: Brazier, at: [-4, 0, 0], BoxCollider: {size: 2, center: [0, 1, 0], isTrigger: true}, FlameTrigger: {}}
        - {name: Drop1, active: false, children: [{use: Machines/Firework, at: [-4, 3, 0]}]}
        - {name: Drop2, active: false, children: [{use: Machines/Firework, at: [-4, 3, 0]}]}
        - {name: Drop3, active: false, children: [{use: Machines/Firework, at: [-4, 3, 0]}]}
        - {name: Drop4, active: false, children: [{use: Machines/Firework, at: [-4, 3, 0]}]}
)";

} // namespace

// The shop stands at [5, 0, 5]. The hole counts as away at [-3, 0, 0], about 9.4 units off, and as
// near at [4, 0, 3], about 2.2 units off. A new firework needs three things: the hole away, no
// firework still out, and a camera before the clean-up.
TEST_P(FireworksStand, TheShopTossesOneFireworkAtATimeWhileTheHoleKeepsAwayAndShutsItsDoorOnIt) {
    LoadLevel(SHOP);
    const Giftshop& shop = OpenShop();
    RunFor(1);
    EXPECT_EQ(Fireworks(), 0);
    bool popped = false;
    // The |= comes before the && and so runs in every frame. A Pop heard before the firework can
    // be counted is remembered, even if it has died away by then.
    ASSERT_TRUE(RunUntil([&] { return (popped |= Audio::IsPlaying("Pop")) && Fireworks() == 1; }, 2));
    EXPECT_GT(Named("Giftshop/Door").LocalEulerAngles().x, 55) << "open for business";
    RunFor(3);
    EXPECT_EQ(Fireworks(), 1) << "the last one is still out";

    ASSERT_TRUE(Swallow("Stock(Clone)"));
    SteerTo({-3, 0, 0});
    EXPECT_TRUE(RunUntil([] { return Fireworks() == 1; }, 2)) << "another, once the first was down the hole";

    SteerTo({4, 0, 3});
    // The flag is true here while the door stands at nearly 0 degrees. It marks that the hole is
    // near, not that the door is open.
    ASSERT_TRUE(shop.open) << "as it is named: the hole is near";
    EXPECT_LT(Named("Giftshop/Door").LocalEulerAngles().x, 5);
    RunFor(1);
    EXPECT_NEAR(Named("Giftshop/Arm").LocalEulerAngles().z, 270, 5) << "the match is raised";
    // With no firework left out, nothing but the hole's nearness can hold the next one back.
    for (const Ref<Rocket> rocket : World::FindAll<Rocket>())
        rocket->Owner().Destroy();
    RunFor(2);
    EXPECT_EQ(Fireworks(), 0);

    const Ref<ButtonToCam> near = RM::cameraManager->GetCameras()[0];
    // Repeating the first camera four times makes index 3 valid without changing the view.
    RM::cameraManager->SetGameCameras({near, near, near, near});
    RM::cameraManager->GoToCamera(3);
    // Far enough away for a firework to be tossed at the earlier shot, so the zero that follows is
    // due to the camera index.
    SteerTo({-4, 0, 0});
    RunFor(2);
    EXPECT_EQ(Fireworks(), 0) << "the clean-up";
}

TEST_P(FireworksStand, ItsArmSqueaksOnTheWayUp) {
    LoadLevel(SHOP);
    OpenShop();
    RunFor(1);
    EXPECT_FALSE(Audio::IsPlaying("Squeek"));
    // Widening the radius puts the shop into its near state while the hole stands still.
    Named<Giftshop>("Giftshop").closedRadius = 10; // As if the hole had come near.
    bool squeaked = false;
    // The sound is sampled in every frame, as a short squeak could be over by the end of the 1.5
    // s.
    Watch(1.5f, [&] { squeaked |= Audio::IsPlaying("Squeek"); });
    EXPECT_TRUE(squeaked);
}

// The brazier's box spans x 3 to 5, y 0 to 2 and z -1 to 1. The firework falls through its middle
// and the cube through its edge at z 1, so the flame also meets a thing that has no Rocket. The
// empty error list shows that it takes this in its stride.
TEST_P(FireworksStand, AFlameLightsFireworksAndNothingElse) {
    LoadLevel(R"(
        - {name: Brazier, at: [4, 0, 0], BoxCollider: {size: 2, center: [0, 1, 0], isTrigger: true}, FlameTrigger: {}}
        - {name: Dropped, active: false, children: [{use: Machines/Firework, at: [4, 3, 0]}, {use: Test/Cube, at: [4, 3, 1]}]}
        )");
    Named("Dropped").SetActive(true);
    const Ref<Rocket> rocket = Named<Rocket>("Firework");
    EXPECT_FALSE(rocket->GetLit());
    EXPECT_TRUE(RunUntil([&] { return rocket->GetLit(); }, 3));
    EXPECT_TRUE(TakeErrors().empty());
}

// The win needs both the collected finale and fire in the hole. The finale goes first, so the
// countdown must start at the fire: waiting 3 s without one brings neither win nor rumble.
TEST_P(FireworksStand, TheBigCollectionWinsOnlyAfterSixSecondsOfABurningHole) {
    // The text goes through fmt::format, so literal braces are doubled and the lone pair takes
    // SHOP.
    LoadLevel(fmt::format(R"(
        {}
        - {{use: Test/Cube, name: Finale, at: [-3, 0, 0], FallState: {{onCollected: Giftshop.OnCollect}}}}
        - name: Matches
          at: [0, 0, -3]
          BoxCollider: {{size: [1, 1, 1], center: [0, 0.5, 0], isTrigger: true}}
          FlammableObjectDispenser: {{canBeTriggeredByHole: true, obj: Ember, spawnPosition: Chute}}
          children:
            - {{use: Test/Cube, name: Ember, tag: fire}}
            - {{name: Chute, at: [0, 1, 0.5], turn: [-30, 0, 0]}}
        )",
                          SHOP));
    OpenShop();
    // The scene does not mark Ember inactive, so the dispenser has put it away to serve as the
    // pattern for its copies.
    EXPECT_FALSE(Named("Matches/Ember").IsActive());
    ASSERT_TRUE(Swallow("Finale"));
    RunFor(3);
    EXPECT_FALSE(RM::game->win);
    EXPECT_FALSE(Audio::IsPlaying("sfx_earthquake_loop")) << "no fire yet";

    SteerTo({0, 0, -3});
    // The hole's arrival in the trigger box is what sets the dispenser off, as
    // canBeTriggeredByHole allows.
    ASSERT_TRUE(RunUntil([] { return bool(World::Find("Ember(Clone)")); }, 1));
    ASSERT_TRUE(Swallow("Ember(Clone)"));
    ASSERT_TRUE(RM::holeContents->GetFire());
    // Taken once the fire is in the hole, since the delay is measured from there and not from the
    // finale.
    const float burningSince = Time::Now();
    RunFrames(2);
    EXPECT_TRUE(Audio::IsPlaying("sfx_earthquake_loop"));

    // Going back into the trigger box must not bring a second ember.
    SteerTo({0, 0, -3}, 0.2f);
    EXPECT_EQ(Out("Ember(Clone)"), 0) << "one launch in its life";
    ASSERT_TRUE(RunUntil([] { return RM::game->win; }, 8));
    EXPECT_NEAR(Time::Now() - burningSince, Giftshop::BIGFIREWORKS_DELAY, 0.1f);
    EXPECT_FALSE(Audio::IsPlaying("sfx_earthquake_loop"));
}

// The two runs differ in onlyLaunchOne alone. Both hold back while a log is out; once it is
// swallowed, the unlimited crate throws another within half a second and the limited one stays
// empty.
TEST_P(FireworksStand, ABurningDispenserKeepsThrowingOneAtATimeUnlessItIsLimitedToOne) {
    for (const bool onlyOne : {false, true}) {
        LoadLevel(fmt::format(R"(
            - name: Crate
              at: [4, 0, 2]
              BoxCollider: {{size: 1, center: [0, 0.5, 0]}}
              FlammableObjectDispenser: {{onlyLaunchOne: {}, obj: Log, spawnPosition: Lid}}
              children: [{{use: Test/Cube, name: Log}}, {{name: Lid, at: [0, 1, 0], turn: [-60, 0, 0]}}]
            )",
                              onlyOne));
        Named<FlammableObjectDispenser>("Crate").SpawnObject();
        EXPECT_TRUE(Audio::IsPlaying("Tick"));
        Named("Crate").Add<Burning>(); // Once burned through, it is told to spawn in every frame.
        RunFor(2.5f);
        EXPECT_EQ(Out("Log(Clone)"), 1) << "one at a time";
        ASSERT_TRUE(Swallow("Log(Clone)"));
        RunFor(0.5f);
        EXPECT_EQ(Out("Log(Clone)"), onlyOne ? 0 : 1) << (onlyOne ? "once in its life" : "another, once it was down");
    }
}

// The sign hangs above the straw, so swallowing the straw lights the column right under it. The
// hole then moves on to the banner and stays there. Time on a target has to be unbroken, since the
// sign's count falls back to 0.
TEST_P(FireworksStand, TheFlareMustStayOnATargetForASecond) {
    LoadLevel(R"(
        - {use: Attachments/FireColumn, FireFlare: {flareTime: 3}}
        - {use: Test/Cube, name: Ember, tag: fire, at: [-3, 0, 0]}
        - {use: Test/Cube, name: Straw, tag: flammable, at: [3, 0, 0]}
        - {name: Sign, at: [3, 6, 0], BoxCollider: {size: [2, 0.2, 2]}, FlareTrigger: {}}
        - {name: Banner, at: [0, 6, 4], BoxCollider: {size: [2, 0.2, 2]}, FlareTrigger: {}}
        )");
    ASSERT_TRUE(Swallow("Ember"));
    ASSERT_TRUE(Swallow("Straw"));
    RunFor(0.3f);
    SteerTo({0, 0, 4}, 0.1f); // Leaves the sign after about half a second, for the banner.
    RunFor(1.5f);
    EXPECT_FALSE(Named<FlareTrigger>("Sign").flared);
    EXPECT_EQ(Named<FlareTrigger>("Sign").triggerTimer, 0) << "what it counted drains away";
    EXPECT_TRUE(Named<FlareTrigger>("Banner").flared);
}

// Three hits do three different things: the first breaks off chunk1, the second chunk2, and the
// third drops the platform with all that it carries. Gone is both chunk1 and a prop here, which
// tests a missing entry in each role.
TEST_P(FireworksStand, TheOverlookHoldsItsPropsUntilItFallsAndSkipsAMissingChunk) {
    LoadLevel(R"(
        - name: Overlook
          FireworksOverlook: {platform: Deck, chunk1: Gone, chunk2: Chip, overlookProps: [Bench, Gone], eatingCorn: Corn}
        - {name: Deck, at: [4, 4, 3], BoxCollider: {size: [3, 0.4, 3]}, Rigidbody: {isKinematic: true}}
        - {use: Test/Cube, name: Bench, at: [4, 4.2, 3]}
        - {use: Test/Cube, name: Corn, at: [5, 4.2, 3]}
        - {use: Test/Cube, name: Chip, at: [2, 4, 3], FallState: {freezeUntilCamera: 9}}
        - {use: Test/Cube, name: Gone, at: [-4, 0, 3]}
        )");
    // Destroyed after loading, so the overlook was set up with a reference that is now empty.
    Named("Gone").DestroyImmediately();
    RunFor(1);
    EXPECT_NEAR(At("Bench").y, 4.2f, 0.05f) << "held up";
    // Props become children of the platform, which is how they stay on it until it falls.
    EXPECT_EQ(Named("Bench").Parent(), Ref<SceneObject>(Named("Deck")));

    FireworksOverlook& overlook = Named<FireworksOverlook>("Overlook");
    overlook.OnHit();
    // Exactly one error is expected, so the missing prop passes without a report while the missing
    // chunk gets one.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("a chunk is missing")));
    overlook.OnHit();
    RunFor(2.5f);
    EXPECT_LT(At("Chip").y, 1) << "the second chunk broke off, up and away";
    EXPECT_GT(At("Bench").y, 4) << "still riding the platform";
    overlook.OnHit();
    RunFor(2.5f);
    for (const char* fallen : {"Deck", "Bench", "Corn"})
        EXPECT_LT(At(fallen).y, 1) << fallen;
    EXPECT_FALSE(Named("Bench").Parent());
    // A hit after the collapse is still counted, and must do no harm.
    overlook.OnHit();
    EXPECT_EQ(overlook.hitTimes, 4);

    Named("Deck").DestroyImmediately(); // As if swallowed; the corn goes back up to be held again.
    // Winding the count back to 2 makes the next hit the third again, so the collapse runs a
    // second time, now without its platform.
    overlook.hitTimes = 2;
    Named("Corn").SetPosition({5, 4.2f, 3});
    Named<FallState>("Corn").Freeze();
    overlook.OnHit();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the platform is missing")));
    RunFor(2.5f);
    EXPECT_LT(At("Corn").y, 1) << "let go without its platform";
}

// Gone stands between the two crows in the list, so Right reacts only if the loop carries on past
// the empty entry.
TEST_P(FireworksStand, AFireworkFromTheHoleKnocksTheCrowsOffTheWireAndAMissingCrowIsSkipped) {
    LoadLevel(std::string(BRAZIER) + R"(
        - name: Wire
          at: [4, 5, 0]
          BoxCollider: {size: [3, 1, 1], isTrigger: true}
          FireworksCrowTrigger: {crows: [Left, Gone, Right]}
        - {use: Creatures/Crow, name: Left, at: [3.2, 5, 0], remove: [Bird], FallState: {isPinned: true}}
        - {use: Creatures/Crow, name: Right, at: [4.8, 5, 0], remove: [Bird], FallState: {isPinned: true}}
        - {use: Creatures/Crow, name: Gone, at: [-8, 0, 8]}
        )");
    Named("Gone").DestroyImmediately();
    RunFor(1);
    EXPECT_NEAR(At("Left").y, 5, 0.05f) << "perched";

    Named<FireworksCrowTrigger>("Wire").OnFireworkExplode(); // A bang far off.
    EXPECT_TRUE(RunUntil([] { return Named<Animation>("Right").IsPlaying("BirdKick"); }, 1)) << "past the missing one";
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("a crow is missing")));
    // A bang reported by a direct call startles the crows but leaves the camera alone. It takes a
    // rocket through the wire's trigger to move on to the next shot.
    EXPECT_EQ(RM::cameraManager->GetIndex(), 0);

    ASSERT_TRUE(FireFrom(1, {4, 0, 0}));
    RunFor(2);
    for (const char* crow : {"Left", "Right"})
        EXPECT_LT(At(crow).y, 1) << crow << " fell off, unpinned";
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);
    // TakeErrors has emptied the list before, so this is a new report from the second bang.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("a crow is missing")));
}

// A rocket through the trigger counts as a hit from camera 2 on. The first is fired at camera 0
// and must leave hitTimes at 0.
TEST_P(FireworksStand, FireworksFromTheHoleBreakTheOverlookOnlyFromItsShotOn) {
    LoadLevel(std::string(BRAZIER) + R"(
        - name: Underside
          at: [4, 4, 0]
          BoxCollider: {size: [3, 0.6, 3], isTrigger: true}
          FireworksOverlook: {platform: Deck, chunk1: ChipA, chunk2: ChipB, overlookProps: [Bench]}
        - {name: Deck, use: Test/Cube, at: [4, 4.5, 0], scale: [3, 0.4, 3], FallState: {freezeUntilCamera: 9}}
        - {name: ChipA, use: Test/Cube, at: [2, 4.5, 0], FallState: {freezeUntilCamera: 9}}
        - {name: ChipB, use: Test/Cube, at: [6, 4.5, 0], FallState: {freezeUntilCamera: 9}}
        - {use: Test/Cube, name: Bench, at: [4, 4.95, 0]}
        )");
    RunFor(1);
    FireworksOverlook& overlook = Named<FireworksOverlook>("Underside");
    ASSERT_TRUE(FireFrom(1, {4, 0, 0}));
    EXPECT_EQ(overlook.hitTimes, 0) << "not yet its shot";

    const Ref<ButtonToCam> near = RM::cameraManager->GetCameras()[0];
    RM::cameraManager->SetGameCameras({near, near, near, near});
    RM::cameraManager->GoToCamera(2);
    for (const int hits : {1, 2, 3}) {
        RunFor(2);
        // Drop1 is already spent, so hits 1, 2 and 3 use Drop2, Drop3 and Drop4, the last of the
        // four.
        ASSERT_TRUE(FireFrom(hits + 1, {4, 0, 0})) << hits;
        EXPECT_EQ(overlook.hitTimes, hits);
    }
    EXPECT_EQ(RM::cameraManager->GetIndex(), 3) << "the third brings it down";
    RunFor(2.5f);
    for (const char* fallen : {"Deck", "Bench"})
        EXPECT_LT(At(fallen).y, 1) << fallen;
}
