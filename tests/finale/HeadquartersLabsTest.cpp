/*
 * Plays through the headquarters' lab scenes: the sprinkler alarm, the security monitor, the
 * animal release, the turntable that launches fireworks, and the doors. Each test loads a small
 * level from text, whose fields wire the components together by object name, then calls the
 * handlers a rocket, trigger or button would call and watches the clock. ALARM, MONITOR and LAB
 * are shared between tests, so a change to one of these levels reaches more than one of them.
 * Timings are checked from both sides or with a tolerance of about a frame, because the fixture
 * runs at two frame rates.
 */
#include "core/flow/SceneManager.h"
#include "core/level/Game.h"
#include "finale/headquarters/FireworkDispenser.h"
#include "finale/headquarters/HQAlarm.h"
#include "finale/headquarters/HQAnthropologyManager.h"
#include "finale/headquarters/HQLabDoors.h"
#include "finale/headquarters/HQSecurityTV.h"
#include "finale/headquarters/HQWildlifeManager.h"
#include "hole/attachments/HoleSnake.h"
#include "interface/effects/NuvOverlayManager.h"
#include "platform/audio/Audio.h"
#include "platform/physics/FracturedObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/system/AchievementService.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "presentation/light/IndicatorLight.h"
#include "props/rockets/Rocket.h"
#include "props/water/WaterVolume.h"
#include "support/TwoRateLevelTest.h"

namespace {

// The tests are written with TEST_P, and the macro below the class sets them up for both rates.
// Limits on times therefore have to allow for the longer frame.
class HeadquartersLabs : public TwoRateLevelTest {
protected:
    static HQAlarm& Alarm() { return Named<HQAlarm>("Alarm"); }
    static HQAnthropologyManager& Lab() { return Named<HQAnthropologyManager>("Lab"); }
    /// The lab's channel, or the biology one.
    void SwitchOff(bool anthro);
    // The screen picture is the renderer's third material, slot 2, which is why each screen in
    // MONITOR lists three. With fewer, this would dereference a material that isn't there.
    static Color Tint(std::string_view screen) {
        return Named<Renderer>(screen).GetMaterial(2)->GetColor(HQSecurityCam::ID_COLOR);
    }
};
AT_BOTH_RATES(HeadquartersLabs);

/// A sprinkler alarm over three pools, with its box and two heads on the ceiling.
constexpr std::string_view ALARM = R"(
    - name: Alarm
      HQAlarm: {waterVolumes: [PoolA, PoolB, PoolC], fireAlarmFallState: Box, sprinklerFallStates: [HeadA, HeadB],
                fireAlarmIndicatorLight: Lamp, onAlarmRoutineComplete: Done.SetActive(true)}
    - {name: Lamp, model: lantern, IndicatorLight: {}}
    - {name: Done, active: false}
    - {use: Water/Spring, name: PoolA, at: [-4, 0, 3], scale: 1}
    - {use: Water/Spring, name: PoolB, at: [0, 0, 5], scale: 1}
    - {use: Water/Spring, name: PoolC, at: [4, 0, 3], scale: 1}
    - {use: Test/Cube, name: Box, at: [-6, 2, 6], FallState: {freezeUntilCamera: 9}}
    - {use: Test/Cube, name: HeadA, at: [-2, 4, 4], FallState: {freezeUntilCamera: 9}}
    - {use: Test/Cube, name: HeadB, at: [2, 4, 4], FallState: {freezeUntilCamera: 9}}
    )";

// Counts the rockets that are out. The inactive Stock in LAB, from which the dispenser makes its
// fireworks, doesn't count: the lab starts at 1 and not 2.
int Fireworks() {
    return static_cast<int>(World::FindAll<Rocket>().size());
}

} // namespace

TEST_P(HeadquartersLabs, TheAlarmFillsItsPoolsOneByOneDropsTheHeadsAndFallsSilentWithTheWaterLeftOn) {
    LoadLevel(ALARM);
    EXPECT_FALSE(Audio::IsPlaying(HQAlarm::SFX_NAME_END)) << "switched off at the start without a sound";
    // World::Find passes over inactive objects, so an empty result means that the alarm has
    // switched the pool off, not that the level lacks it.
    for (const char* pool : {"PoolA", "PoolB", "PoolC"})
        EXPECT_FALSE(World::Find(pool)) << pool;

    Alarm().SetAlarm(true);
    EXPECT_TRUE(Audio::IsPlaying(HQAlarm::SFX_NAME));
    EXPECT_TRUE(Audio::IsPlaying(HQAlarm::SFX_NAME_SPRINKLER));
    std::vector<float> appeared;
    // Zero stands for "not yet" in all three, so each keeps the first moment at which its
    // condition held and ignores later frames.
    float headsFell = 0, done = 0, silent = 0;
    const float start = Time::Now();
    // Three seconds are enough for the slowest run: three gaps of at most 0.5 s and the 0.15 s
    // before the heads fall make 1.65 s.
    Watch(3, [&] {
        const float now = Time::Now() - start;
        const std::size_t count = World::FindAll<WaterVolume>().size();
        // Adds one time per call even if several pools came at once. The next would then be
        // recorded a frame later, and its tiny gap would fail the lower limit below.
        if (count > appeared.size())
            appeared.push_back(now);
        // A kinematic body is still held in place by its FallState, so the first frame without it
        // is the moment the head is let go.
        if (!headsFell && !Named<FallState>("HeadA").GetRigidbody()->isKinematic)
            headsFell = now;
        if (!done && World::Find("Done"))
            done = now;
        if (!silent && Audio::IsPlaying(HQAlarm::SFX_NAME_END))
            silent = now;
    });
    ASSERT_EQ(appeared.size(), 3u);
    for (std::size_t i = 0; i < appeared.size(); ++i) {
        // The first gap counts from the start of the alarm, the others from the pool before. Pools
        // at 0.3, 0.5 and 0.9 s would give gaps of 0.3, 0.2 and 0.4.
        const float gap = appeared[i] - (i ? appeared[i - 1] : 0);
        EXPECT_GE(gap, 0.1f - 0.02f) << i;
        EXPECT_LE(gap, 0.5f + 0.02f) << i;
    }
    EXPECT_NEAR(headsFell, appeared.back() + 0.15f, 0.05f);
    EXPECT_NEAR(done, headsFell, 0.02f);
    EXPECT_NEAR(silent, done, 0.02f) << "the alarm ends itself";
    EXPECT_FALSE(Alarm().GetAlarmOn());
    EXPECT_LT(Named("HeadA").Position().y, 3) << "the heads drop";
    EXPECT_FALSE(Named<FallState>("Box").GetRigidbody()->isKinematic) << "the box is knocked off the wall";
    // The alarm's overlay on the screen has to fade with the sound, though the pools stay.
    EXPECT_LT(RM::nuvOverlayManager->GetOverlayProperty(NuvOverlayManager::OverlayType::Alarm), 0.05f);

    // Steers the hole into a pool after the alarm is over: it can take up water only if the pool
    // is still switched on.
    SteerTo(Named("PoolB").Position());
    EXPECT_TRUE(RM::holeContents->GetWater()) << "the pools stay for the hole";
}

TEST_P(HeadquartersLabs, AMissedFireworkSparksTheBoxAndAnotherMissStartsTheBeepsAfresh) {
    LoadLevel(ALARM);
    Alarm().OnFirstRocketMissed();
    // The second miss comes before the first has reached its spark at 0.5 s. If the first sequence
    // went on running, the box would change its tag only 0.1 s after the second miss, and the
    // check against 0.5 would fail.
    RunFor(0.4f);
    Alarm().OnFirstRocketMissed();
    const float restarted = Time::Now();
    ASSERT_TRUE(RunUntil([] { return Named("Box").Tag() == "interesting"; }, 1));
    EXPECT_NEAR(Time::Now() - restarted, 0.5f, 0.05f);
    // The tag is what tells that the box is sparking. It has to go back by itself, about 2.1 s
    // after the latest miss.
    EXPECT_TRUE(RunUntil([] { return Named("Box").Tag() == "Untagged"; }, 3));
    EXPECT_NEAR(Time::Now() - restarted, 2.1f, 0.2f);
    EXPECT_FALSE(Alarm().GetAlarmOn()) << "a miss alone sounds no alarm";
}

namespace {

/// A monitor of three screens whose feeds come from cameras of their own.
constexpr std::string_view MONITOR = R"(
    - name: Monitor
      HQSecurityTV:
        colorOn: [0.2, 1, 0.4]
        colorOff: [0.1, 0.1, 0.1]
        textureStatic: {file: textures/thumbnails/bunny_meadow.png}
        camHolder: Holder
        cutscene: Scene
        sceneLight: Lamp
        bg: Backdrop
        cams:
          - {channel: Outside, tv: Outside}
          - {channel: Anthropology, tv: Anthro, renderTexCam: AnthroCam, onTurnOn: AnthroOn.SetActive(true)}
          - {channel: Biology, tv: Bio, renderTexCam: BioCam, onTurnOn: BioOn.SetActive(true)}
    - {name: Outside, at: [-3, 2, 6], model: test_shed, MeshRenderer: {material: [Machines/Pool, Machines/Pool, Machines/Pool]}}
    - {name: Anthro, at: [0, 2, 6], model: test_shed, MeshRenderer: {material: [Machines/Pool, Machines/Pool, Machines/Pool]}}
    - {name: Bio, at: [3, 2, 6], model: test_shed, MeshRenderer: {material: [Machines/Pool, Machines/Pool, Machines/Pool]}}
    - {name: AnthroCam, Camera: {enabled: false}}
    - {name: BioCam, Camera: {enabled: false}}
    - {name: AnthroOn, active: false}
    - {name: BioOn, active: false}
    - {name: Holder}
    - {name: Scene, GameCutscene: {shots: [{holdTime: 6}]}}
    - {name: Lamp, Light: {}}
    - {name: Backdrop}
    )";

} // namespace

// Runs either channel through the same sequence and compares the two cases: start dark, turn the
// screens on, show the live feed, go to static, fade to dark and load the next scene. The other
// channel's camera has to stay off throughout the opening, since only one feed is live.
void HeadquartersLabs::SwitchOff(bool anthro) {
    LoadLevel(MONITOR);
    HQSecurityTV& tv = Named<HQSecurityTV>("Monitor");
    EXPECT_FALSE(Named<Light>("Lamp").IsEnabled());
    EXPECT_FALSE(World::Find("Backdrop"));
    EXPECT_EQ(Tint("Anthro"), tv.colorOff) << "all dark at the start";

    fps = 20; // A frame longer than the last of the fade.
    // The screen whose feed is live. Its tint is followed to the end, while the others are checked
    // only at the start.
    const std::string_view live = anthro ? "Anthro" : "Bio";
    if (anthro)
        tv.SetChannelAnthro();
    else
        tv.SetChannelBio();
    const float start = Time::Now();
    EXPECT_TRUE(Named<Camera>(anthro ? "AnthroCam" : "BioCam").IsEnabled());
    EXPECT_FALSE(Named<Camera>(anthro ? "BioCam" : "AnthroCam").IsEnabled()) << "the other shows its still";
    EXPECT_TRUE(World::Find(anthro ? "AnthroOn" : "BioOn"));
    EXPECT_EQ(Tint("Outside"), tv.colorOn);
    // The lab's screen lights up in the biology case too, but the biology screen stays dark in the
    // lab's case, so the two channels aren't mirror images.
    EXPECT_EQ(Tint("Anthro"), tv.colorOn) << "on in either case";
    EXPECT_EQ(Tint("Bio"), anthro ? tv.colorOff : tv.colorOn);
    // The holder is moved to the live screen, so the one cutscene can serve whichever channel was
    // chosen.
    EXPECT_EQ(Named("Holder").Position(), Named(live).Position());
    // The level's shot is held for 6 s and so outlasts the 5.4 s until loading begins.
    EXPECT_TRUE(Named<GameCutscene>("Scene").GetIsPlaying());
    EXPECT_TRUE(Named<Light>("Lamp").IsEnabled());
    EXPECT_TRUE(World::Find("Backdrop"));
    EXPECT_TRUE(Audio::IsPlaying("Conspiracy Cue"));

    // Static marks the end of the live picture, and the screen turns white in the same frame so
    // that the noise shows untinted.
    ASSERT_TRUE(RunUntil([] { return Audio::IsPlaying("Static"); }, 3));
    EXPECT_NEAR(Time::Now() - start, HQSecurityCam::TIME_PREDELAY, 0.1f);
    EXPECT_EQ(Tint(live), Color::WHITE);
    ASSERT_TRUE(RunUntil([] { return RM::sceneManager->GetIsLoadingScene(); }, 5));
    EXPECT_NEAR(Time::Now() - start, 5.4f, 0.2f);
    // Compared exactly, not nearly: at 20 frames a second a step is 0.05 s, and a fade that
    // stopped at its last step before the end would leave a trace of white.
    EXPECT_EQ(Tint(live), tv.colorOff) << "the ramp reaches its end";
}

TEST_P(HeadquartersLabs, SwitchingOffTheLabsChannelShowsItsFeedThenStaticThenDarkAndCompletesTheLevel) {
    SwitchOff(true);
}

TEST_P(HeadquartersLabs, SwitchingOffTheBiologyChannelLeavesTheLabsStillPictureOn) {
    SwitchOff(false);
}

// The first release only shows the first shot and leaves the snake on. The second and the third
// each take it off and go one shot further, so the snake is put back before the third to show that
// it is taken off again.
TEST_P(HeadquartersLabs, FromTheSecondReleasedAnimalEachTakesTheSnakeOffAndMovesTheCameraOn) {
    LoadLevel("- {name: Zoo, HQWildlifeManager: {}}\n- {use: Attachments/Snake, name: HoleSnake, HoleSnake: "
              "{triggerSnakeDangerLevel: false}}");
    const Ref<ButtonToCam> near = RM::cameraManager->GetCameras()[0];
    // The same camera fills all four places. The test needs only the index to move, and this gives
    // it room to reach 2.
    RM::cameraManager->SetGameCameras({near, near, near, near});
    HoleSnake& snake = Named<HoleSnake>("HoleSnake");
    snake.SetSnakeHole(true);
    RunFor(1.5f);
    HQWildlifeManager& zoo = Named<HQWildlifeManager>("Zoo");
    for (const int shot : {0, 1, 2}) {
        if (shot == 2) {
            snake.SetSnakeHole(true);
            // Time for the snake to settle on the hole before the next release removes it.
            RunFor(1.5f);
        }
        zoo.OnReleaseAnimal();
        RunFor(1.5f);
        EXPECT_EQ(RM::cameraManager->GetIndex(), shot);
        EXPECT_EQ(snake.IsOn(), shot == 0) << shot;
    }
}

namespace {

/// The lab: a turntable behind a door, a dispenser on the table, the vent, the electricity volume and the alarm's
/// pools. The table may launch while it faces between 100 and 200 degrees.
constexpr std::string_view LAB = R"(
    - name: Lab
      HQAnthropologyManager:
        labRotator: Table
        fireworkDispenser: Table/Dispenser
        fireworkDispensorRange: [200, 100]
        chargeIndicators: [Charge1, Charge2, Charge3]
        electricityMeter: Meter
        labRotatorDoor: Door
        enableOnDoorUp: [Beyond]
        alarm: Alarm
        vent: Vent
        ventTrigger: VentTarget
        monitorFracturedObject: Monitor
    - name: Monitor
      at: [0, 3, 8]
      FracturedObject: {}
      children:
        - {name: Left, at: [-0.5, 0, 0], Rigidbody: {}, BoxCollider: {size: 0.5}}
        - {name: Right, at: [0.5, 0, 0], Rigidbody: {}, BoxCollider: {size: 0.5}}
    - name: Table
      at: [5, 0, 6]
      children:
        - name: Dispenser
          FireworkDispenser: {firework: Stock, fireworkSpawnPoint: Spout}
          children:
            - {name: Spout, at: [0, 2, 0]}
            - {use: Machines/Firework, name: Stock, active: false, Rocket: {onRocketExplode: Lab.OnRocketExplode}}
    - {name: Charge1, model: lantern, IndicatorLight: {}}
    - {name: Charge2, model: lantern, IndicatorLight: {}}
    - {name: Charge3, model: lantern, IndicatorLight: {}}
    - {name: Meter}
    - {name: Door, at: [5, 1, 3]}
    - {name: Beyond, active: false}
    - {name: Anchor, at: [-5, 5, 6], Rigidbody: {isKinematic: true}}
    - {use: Test/Cube, name: Vent, at: [-5, 4, 6], FixedJoint: {connectedBody: Anchor}}
    - {name: VentTarget, at: [-5, 4, 6], BoxCollider: {isTrigger: true}, HQVentTrigger: {}}
    - name: Sparks
      at: [-4, 0, 0]
      BoxCollider: {size: [2, 1, 2], center: [0, 0.5, 0], isTrigger: true}
      PropTriggerEvent:
        tags: [hole]
        triggerEnterEvent: Lab.OnHoleEnterElectricityTrigger
        triggerStayEvent: Lab.OnHoleStayElectricityTrigger
        triggerExitEvent: Lab.OnHoleExitElectricityTrigger
    - {name: Alarm, HQAlarm: {waterVolumes: [Spring]}}
    - {use: Water/Effects}
    - {use: Water/Spring, name: Spring, at: [3, 0, -2], scale: 1}
    )";

} // namespace

TEST_P(HeadquartersLabs, AMissBringsAnotherFireworkAndTheVentHitRingsTheAlarmOnceAndSinksTheDoor) {
    LoadLevel(LAB);
    EXPECT_EQ(Fireworks(), 1) << "one to start with";
    EXPECT_FALSE(World::Find("VentTarget")) << "the vent takes the first hit itself";
    RunFor(3);
    // The table isn't charged yet, so a launch within these three seconds could only come from a
    // timer that shouldn't be running.
    EXPECT_EQ(Fireworks(), 1) << "no timed launches until the table turns";

    // Calls the handler without a rocket going off, so the count can't fall and rises only when
    // the dispenser puts out a new one. The waits of 1.4 and 1.6 s in all close in on the 1.5 s
    // delay.
    Lab().OnRocketExplode();
    RunFor(1.4f);
    EXPECT_EQ(Fireworks(), 1);
    RunFor(0.2f);
    EXPECT_EQ(Fireworks(), 2) << "a miss is made good 1.5 s later";

    const float doorY = Named("Door").Position().y;
    // The second hit arrives while the first is still being dealt with and must not start the
    // alarm or the door again.
    for (int hit = 0; hit < 2; ++hit)
        Lab().OnFirstRocketHitVent();
    EXPECT_TRUE(Alarm().GetAlarmOn());
    // After the vent has been hit, an explosion no longer counts as a miss. The later count covers
    // 2.6 s, well past the 1.5 s a replacement would take.
    Lab().OnRocketExplode();
    RunFor(0.9f);
    EXPECT_FALSE(World::Find("VentTarget"));
    EXPECT_FALSE(Named("Vent").Get<FixedJoint>()) << "the vent comes off";
    EXPECT_LT(Named("Vent").Position().y, 3.5f);
    // Brings the time to 1.1 s after the hit. With the check at 0.9 s this places the return of
    // the trigger at about one second.
    RunFor(0.2f);
    EXPECT_TRUE(World::Find("VentTarget")) << "on again a second after the hit";
    EXPECT_FALSE(Lab().GetDoorUp());
    EXPECT_TRUE(World::Find("Beyond"));
    RunFor(1.5f);
    EXPECT_EQ(Fireworks(), 2) << "a firework after the hit forces none";
    const Ref<SceneObject> door = World::Find("Door");
    ASSERT_TRUE(door);
    // At 2.6 s the door has to be on its way, at least 0.3 below its start and 0.3 short of the
    // full drop. A door that jumped down would fail the second check.
    EXPECT_LT(door->Position().y, doorY - 0.3f);
    EXPECT_GT(door->Position().y, doorY - HQAnthropologyManager::DOOR_DROP + 0.3f);
    // Ends 4.2 s after the hit, when the door has finished sinking and been switched off.
    RunFor(1.6f);
    EXPECT_FALSE(World::Find("Door")) << "gone once it has sunk";
}

TEST_P(HeadquartersLabs, WaterHeldInTheVolumeChargesTheTableWhichTurnsOnceAndLaunchesOnlyInItsWindow) {
    LoadLevel(LAB);
    EXPECT_FALSE(World::Find("Spring")) << "dry until the alarm";
    // The hit is needed for its alarm alone, which switches on the only pool in this level.
    // Without it the hole would have no water to carry to the sparks.
    Lab().OnFirstRocketHitVent();
    ASSERT_TRUE(RunUntil([] { return bool(World::Find("Spring")); }, 1));
    SteerTo(Named("Spring").Position());
    ASSERT_TRUE(RM::holeContents->GetWater());
    // Entering the Sparks volume with water reaches the lab through the trigger events wired in
    // LAB, so this covers the wiring as well as the charge.
    SteerTo(Named("Sparks").Position(), 0.3f);
    ASSERT_TRUE(Lab().GetCharging());
    RunFor(4);
    // The volume spans z from -1 to 1, so z = -3 is clear of it and the exit event has to end the
    // charging.
    SteerTo({-4, 0, -3}, 0.2f);
    EXPECT_FALSE(Lab().GetCharging());
    const float left = Lab().GetCharge();
    ASSERT_GT(left, 0.2f);
    RunFor(1);
    // Filling takes about 10 s, or 0.1 a second, so four seconds give roughly 0.4. Draining at 0.2
    // a second takes the same away in two. The check that more than 0.2 is left keeps the charge
    // from reaching zero within the measured second.
    EXPECT_NEAR(Lab().GetCharge(), left - 0.2f, 0.05f) << "it drains twice as fast as it fills";

    SteerTo(Named("Sparks").Position(), 0.3f);
    // Ten seconds would fill it from empty, and some charge is still there.
    ASSERT_TRUE(RunUntil([] { return Lab().GetLabRotationOn(); }, 10));
    EXPECT_FLOAT_EQ(Lab().GetCharge(), 1);
    // For these lamps a spring target of 0 is the lit end. The third lamp is the last to light, so
    // it stands for the others.
    EXPECT_EQ(Named<IndicatorLight>("Charge3").colorSpring.TargetValue, 0) << "every light on";
    // The meter is drawn by its height, which follows the charge from 0 to 1.
    EXPECT_NEAR(Named("Meter").LocalScale().y, 1, 0.01f);

    // Each firework is taken away as soon as it is out, as the player would launch it.
    const Ref<FireworkDispenser> dispenser = Named<FireworkDispenser>("Dispenser");
    // Clears the firework that has stood there since the start, so the first one counted below is
    // a launch made while the table turns.
    dispenser->lastFirework->Destroy();
    int launches = 0;
    bool outsideWindow = false;
    const float started = Time::Now();
    float turning = 0;
    // A turn takes 12 s, and the two seconds after it would show a second turn or a late launch.
    Watch(14, [&] {
        if (Lab().GetLabRotationOn())
            turning = Time::Now() - started;
        // The reference is empty once its firework has been destroyed, so one that holds something
        // means that a new firework came out since the last look.
        const Ref<SceneObject> firework = dispenser->lastFirework;
        if (!firework)
            return;
        ++launches;
        const float angle = Named("Table").LocalEulerAngles().y;
        // The window in LAB is given as 200 and 100, larger value first. The 5 degrees on either
        // side allow for the table turning on between the launch and this look, about a sixth of a
        // second at 30 degrees a second.
        outsideWindow |= angle < 95 || angle > 205;
        firework->Destroy();
    });
    EXPECT_FALSE(Lab().GetLabRotationOn()) << "one turn";
    // A full 360 degrees at 30 a second make 12 s, and the half second covers the spinning up.
    EXPECT_NEAR(turning, 360 / 30.0f, 0.5f) << "at 30 degrees a second, once the drive has spun up";
    EXPECT_GT(launches, 0) << "the window is wide enough for a firework";
    EXPECT_FALSE(outsideWindow);
    RunFor(1.2f);
    EXPECT_NEAR(Named("Table").LocalEulerAngles().y, 0, 1) << "back at rest";
}

TEST_P(HeadquartersLabs, AFireworkBreaksTheMonitorAndOnlyThenDoTheLoudspeakersTalk) {
    // Stands in for the platform's achievements and strings together the ids it is given, so the
    // check needs only to find the right one somewhere in the text.
    struct Store : AchievementService {
        void Unlock(std::string_view id) override { unlocked += id; }
        void Clear(std::string_view) override {}
        std::string unlocked;
    };
    // Installed before the level loads, so an unlock during the test lands here. Ownership passes
    // to the service, which is why the check below fetches it back by a cast.
    AchievementService::Install(std::make_unique<Store>());
    LoadLevel(LAB);
    Lab().SetSpeakerTalk(true);
    RunFrames();
    EXPECT_FALSE(Audio::IsPlaying("Police Scanner Loop")) << "not while the monitor stands";

    Lab().OnRocketHitMonitor();
    // Still whole after 0.1 s and broken by 0.3 s: the break follows the hit after a short delay.
    RunFor(0.1f);
    EXPECT_FALSE(Named<FracturedObject>("Monitor").IsBroken());
    RunFor(0.2f);
    EXPECT_TRUE(Named<FracturedObject>("Monitor").IsBroken());
    EXPECT_TRUE(Lab().GetHasDestroyedMonitor());
    EXPECT_THAT(static_cast<Store*>(AchievementService::Installed())->unlocked, testing::HasSubstr("DESTROY_MONITOR"));
    // The piece began at a height of 3, so being above it shows that the push outweighs gravity at
    // first.
    EXPECT_GT(Named("Left").Position().y, 3) << "thrown up and out";

    // The same request that was refused while the monitor stood now starts the scanner.
    Lab().SetSpeakerTalk(true);
    RunFrames();
    EXPECT_TRUE(Audio::IsPlaying("Police Scanner Loop"));
    Lab().SetSpeakerTalk(false);
    // Gives the loop time to fade, so silence isn't expected in the frame of the call.
    RunFor(0.5f);
    EXPECT_FALSE(Audio::IsPlaying("Police Scanner Loop"));
}

TEST_P(HeadquartersLabs, TheLabDoorsUnblockTheDoorwayWhenTheirSwingStarts) {
    LoadLevel(R"(
        - {name: Doors, HQLabDoors: {doorLeft: Left, doorRight: Right, collision: Blocker, sfxEndName: Tick}}
        - {name: Left, at: [-1, 0, 5]}
        - {name: Right, at: [1, 0, 5]}
        - {name: Blocker, at: [0, 1, 5], BoxCollider: {size: [2, 2, 0.2]}}
        )");
    HQLabDoors& doors = Named<HQLabDoors>("Doors");
    doors.SetDoors(true);
    // Checks on either side of the delay, 0.05 s before and after it, that the blocker goes when
    // the swing begins. Going earlier would open a doorway that still looks shut.
    RunFor(HQLabDoors::DELAY - 0.05f);
    EXPECT_TRUE(World::Find("Blocker"));
    RunFor(0.1f);
    EXPECT_FALSE(World::Find("Blocker"));
    RunFor(HQLabDoors::SWING_TIME);
    // The left door turns by the negative angle, and Euler angles are read from 0 to 360, so minus
    // OPEN_ANGLE appears as 360 - OPEN_ANGLE.
    EXPECT_NEAR(Named("Left").LocalEulerAngles().y, 360 - HQLabDoors::OPEN_ANGLE, 0.5f);
    EXPECT_NEAR(Named("Right").LocalEulerAngles().y, HQLabDoors::OPEN_ANGLE, 0.5f);

    // No frames run before the check, so forcing has to set the angle at once and not start a
    // swing.
    doors.SetDoorsForce(false);
    EXPECT_NEAR(Named("Right").LocalEulerAngles().y, 0, 0.01f);
    EXPECT_FALSE(World::Find("Blocker")) << "forcing leaves the blocker alone";
}

TEST_P(HeadquartersLabs, AScreenWithoutItsMaterialStillSignsOffAndEndsTheLevel) {
    std::string monitor(MONITOR);
    // Takes the screen reference out of a copy of MONITOR. The text has to match the level
    // exactly: if it weren't found, find would return npos and replace would throw, so a change to
    // that line of MONITOR must be made here too.
    monitor.replace(monitor.find("tv: Anthro,"), std::string_view("tv: Anthro,").size(), "");
    LoadLevel(monitor);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("no screen material")));
    // With no screen to tint, the sequence still has to run to its end, or the level could never
    // be completed. Seven seconds cover the usual 5.4.
    Named<HQSecurityTV>("Monitor").SetChannelAnthro();
    EXPECT_TRUE(RunUntil([] { return RM::sceneManager->GetIsLoadingScene(); }, 7));
}
