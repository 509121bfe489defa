/*
 * Plays the gallery scene with its real objects: a machine on a turntable throws fireworks, and a
 * hit on the vent sets off the alarm, fills the pools and sinks the shutter. A wet hole on the
 * live plate then turns the table towards the monitor, and a firework into the monitor starts the
 * Baron's last talk. Each test opens the scene afresh and reaches its own stage by a shortcut,
 * such as calling the vent's handler or switching an object on or off, so no test depends on
 * another having run.
 */
#include "core/RM.h"
#include "core/level/Calendar.h"
#include "dialogue/NuvDialogSystem.h"
#include "finale/headquarters/FireworkDispenser.h"
#include "finale/headquarters/HQAlarm.h"
#include "finale/headquarters/HQAnthropologyManager.h"
#include "finale/headquarters/HQSecurityTV.h"
#include "hole/HoleContents.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/physics/FracturedObject.h"
#include "platform/physics/joints/FixedJoint.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "props/rockets/Rocket.h"
#include "support/TwoRateLevelTest.h"

namespace {

/// The Baron's gallery itself, played from its opening with the real hole.
class AnthropologyLab : public TwoRateLevelTest {
protected:
    static HQAnthropologyManager& Lab() { return Named<HQAnthropologyManager>("Lab"); }

    /// Loads the place and sends the hole, as the card asks.
    void Open() {
        LoadScene("scn_anthropology_lab");
        // The click must wait until the calendar animates, since it is meant for the card. Only
        // after it does the hole open, and the tests steer from there.
        ASSERT_TRUE(RunUntil([] { return RM::calendar->animating; }));
        Click();
        AwaitOpenHole();
    }

    /// A firework as the hole fires one, straight up from that point of the ground.
    void FireFrom(Vector3 point) {
        // The rocket gets no rotation, so it climbs straight up from the given point. The second
        // that follows lets it reach its target before the caller checks anything.
        World::Instantiate(Content::Template("Props/Rocket"), point, Quaternion());
        RunFor(1);
    }

    /// Where the firework that the machine threw last has come to rest; far below if it has not.
    Vector3 Landed() {
        // The reference is taken once, so the wait follows this firework even if the machine
        // throws another meanwhile.
        const Ref<SceneObject> firework = Named<FireworkDispenser>("Turntable/Dispenser").lastFirework;
        const bool resting = RunUntil(
            [&] {
                // Both conditions are needed: a firework at the top of its arc can be slow while
                // still high, and one skimming the floor is low but still moving.
                return firework && firework->Position().y < 0.3f &&
                       Length(firework->Get<Rigidbody>()->Velocity()) < 0.5f;
            },
            3);
        return resting ? firework->Position() : Vector3{0, -100, 0};
    }

    // Compares positions on the floor plan only: up to 2.7 to either side in x and 1.5 in z. With
    // the monitor at x = 2, for example, x may run from -0.7 to 4.7.
    static bool UnderTheMonitor(Vector3 point) {
        const Vector3 monitor = At("MonitorTarget");
        return std::abs(point.x - monitor.x) < 2.7f && std::abs(point.z - monitor.z) < 1.5f;
    }
};
AT_BOTH_RATES(AnthropologyLab);

} // namespace

TEST_P(AnthropologyLab, TheMachinesFireworkComesLitAndOneUpTheVentRingsTheAlarmFillsThePoolsAndSinksTheShutter) {
    Open();
    const auto fireworks = World::FindAll<Rocket>();
    ASSERT_EQ(fireworks.size(), 1u) << "one to start with";
    EXPECT_TRUE(fireworks.front()->GetLit()) << "lit by the flame at the machine's mouth";
    const Vector3 landed = Landed();
    EXPECT_LT(landed.z, 1) << "over the shutter, into the gallery";
    EXPECT_GT(landed.z, -6.8f);
    EXPECT_LT(std::abs(landed.x), 8);
    EXPECT_FALSE(World::Find("Pools/Front")) << "dry until the alarm";
    EXPECT_FALSE(World::Find("DuctMouth")) << "the grille takes the first hit itself";

    // Starts 1.7 below the vent's target, at the same x and z, so that the upward flight meets the
    // grille.
    FireFrom(At("VentTarget") - Vector3{0, 1.7f, 0});
    EXPECT_TRUE(Lab().GetAlarmSet());
    EXPECT_FALSE(Named("Gallery/Vent").Get<FixedJoint>());
    EXPECT_LT(At("Gallery/Vent").y, 0.5f) << "the grille is down, for the hole";
    EXPECT_TRUE(World::Find("Pools/Front"));
    EXPECT_TRUE(World::Find("Pools/Back"));
    EXPECT_TRUE(RunUntil([] { return !World::Find("Shutter"); }, 4)) << "the shutter sinks";
    EXPECT_TRUE(World::Find("DuctMouth")) << "the open duct takes later ones";
    EXPECT_TRUE(World::Find("Plate/Live")) << "and the plate behind it is live";
    // Checked after the wait for the shutter, because the alarm needs that time to run out.
    EXPECT_FALSE(Named<HQAlarm>("Alarm").GetAlarmOn()) << "the sprinklers are done";
    EXPECT_LT(At("Gallery/HeadA").y, 0.5f);
    EXPECT_LT(At("Gallery/AlarmBox").y, 0.5f);
}

TEST_P(AnthropologyLab, WithTheShutterDownTheGalleryStillKeepsTheHoleUntilItsShotIsDone) {
    Open();
    // Calls the handler directly instead of flying a firework, since only the state after the hit
    // matters here.
    Lab().OnFirstRocketHitVent();
    ASSERT_TRUE(RunUntil([] { return !World::Find("Shutter"); }, 5));
    SteerTo(At("Plate/Floor"));
    // The plate lies beyond this line, but GalleryLimit is still active and stops the hole short.
    // The next test switches that limit off to get through.
    EXPECT_LT(RM::holePos.z, 1.65f);
}

TEST_P(AnthropologyLab, AWetHoleOnThePlateTurnsTheTableOnceAndItsMachineThrowsLitFireworksUnderTheMonitor) {
    Open();
    Lab().OnFirstRocketHitVent();
    ASSERT_TRUE(RunUntil([] { return !World::Find("Shutter"); }, 5));
    // The pool has to come before the plate: the machine answers to a hole that carries water.
    SteerTo(At("Pools/Front"));
    ASSERT_TRUE(RM::holeContents->GetWater());
    Named("GalleryLimit").SetActive(false); // As the showroom's shot does.
    SteerTo(At("Plate/Floor"));
    // The clock starts once the hole has been steered to the plate, so the trip there does not
    // count. A difference from 8.2 to 9.8 seconds passes.
    const float arrived = Time::Now();
    ASSERT_TRUE(RunUntil([] { return Lab().GetLabRotationOn(); }, 11));
    EXPECT_NEAR(Time::Now() - arrived, 9, 0.8f) << "nine seconds of electrified water";

    const Ref<FireworkDispenser> dispenser = Named<FireworkDispenser>("Turntable/Dispenser");
    // Holds the firework that was there before the turn, so that it is not counted as thrown.
    Ref<SceneObject> seen = dispenser->lastFirework;
    int thrown = 0, unlit = 0, astray = 0;
    // Ends when the table stops, or after 14 seconds if it does not, so a stuck table cannot hang
    // the test.
    for (float start = Time::Now(); Lab().GetLabRotationOn() && Time::Now() < start + 14;) {
        // Advances in small steps, so that a new firework is noticed while the table's angle is
        // still close to what it was at the throw.
        RunFrames();
        if (dispenser->lastFirework == seen)
            continue;
        seen = dispenser->lastFirework;
        ++thrown;
        const float angle = Named("Turntable").LocalEulerAngles().y;
        EXPECT_GT(angle, 55) << "thrown only while the machine faces the monitor";
        EXPECT_LT(angle, 100);
        RunFrames();
        unlit += seen->Get<Rocket>()->GetLit() ? 0 : 1;
        // Landed() lets the world run for up to 3 seconds while the table goes on turning, so this
        // must come after the angle is read.
        astray += UnderTheMonitor(Landed()) ? 0 : 1;
        seen->Destroy(); // As a player takes it.
    }
    // Tells the two ways out of the loop apart: it fails if the time limit ended it while the
    // table was still turning.
    EXPECT_FALSE(Lab().GetLabRotationOn()) << "one turn";
    EXPECT_GE(thrown, 1) << "the window is wide enough for a firework";
    EXPECT_EQ(unlit, 0);
    EXPECT_EQ(astray, 0);
    RunFor(1.2f);
    EXPECT_NEAR(Named("Turntable").LocalEulerAngles().y, 0, 1) << "back at rest";
}

TEST_P(AnthropologyLab, AFireworkIntoTheMonitorBreaksItAndTheBaronTalksOnThroughTheLoudspeakersUntilTheSignOff) {
    Open();
    Named("MonitorTarget").SetActive(true); // As the hall, once it is all in, does.
    // Keeps the monitor's x and z but starts on the floor, so the rocket rises into it from
    // directly below.
    FireFrom(WithY(At("MonitorTarget"), 0));
    EXPECT_TRUE(Named<FracturedObject>("Monitor").IsBroken());
    EXPECT_TRUE(Lab().GetHasDestroyedMonitor());
    EXPECT_FALSE(World::Find("Monitor/Whole/Face")) << "his face goes with the screen";
    ASSERT_TRUE(RM::nuvDialogSystem->GetIsDialogSystemRunning());
    EXPECT_TRUE(RunUntil([] { return Audio::IsPlaying("Police Scanner Loop"); }, 3)) << "he speaks through them";

    const Ref<GameCutscene> signOff = Named<HQSecurityTV>("Security").cutscene;
    ASSERT_TRUE(signOff);
    EXPECT_TRUE(RunUntil(
        [&] {
            // The condition itself moves the talk on: each time it is checked it asks for the next
            // line, until the sign-off begins.
            RM::nuvDialogSystem->OnNextInput();
            return signOff->GetIsPlaying();
        },
        30))
        << "the security desk signs off";
    EXPECT_FALSE(Audio::IsPlaying("Police Scanner Loop")) << "and falls silent when he is done";
}
