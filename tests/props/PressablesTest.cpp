/*
 * Clicks on buttons and toys in small levels and checks what each press sets off, when, and how
 * often. A test loads its level from text, finds the parts by name, presses at a point and then
 * runs time, since many effects come after a delay. Where a second press follows, it shows whether
 * presses add up, are ignored or run side by side. The last tests leave pressing aside and let a
 * radio fall, a toy roll and a marker draw.
 */
#include "core/input/CursorHotspot.h"
#include "core/save/DataManager.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/renderers/TrailRenderer.h"
#include "props/PropTest.h"
#include "props/buttons/ButtonTitleLetter.h"
#include "props/buttons/ButtonTriggerEvent.h"
#include "props/hacking/ButtonHack.h"
#include "props/toys/Radio.h"

using Pressables = PropTest;
AT_BOTH_RATES(Pressables);

// One click has to reach all the button components on the object, so each of them acts on a target
// of its own that can be checked apart from the rest.
TEST_P(Pressables, OnePressWorksEveryButtonOnAnObject) {
    LoadLevel(R"(
        - use: Toys/Button
          at: [3, 0, 0]
          ButtonTriggerEvent: {onTouch: Nudged.ButtonAddForce.Do}
          ButtonPlayParticles: {particles: Sparks}
          ButtonAddPhysics: {rigid: Pushed, addForce: true, forceDir: [0, 0, 9], forceAmt: 2, relativeForce: true,
                             addTorque: true, torqueDir: [0, 1, 0], torqueAmt: 30}
          ButtonSendMessage: {function: SetBreakable}
          ButtonGeneric: {receivingObject: Stack, functionName: Break}
        - {name: Sparks, ParticleSystem: {playOnEnable: false, rate: 50}}
        - {name: Pushed, at: [-4, 3, 3], turn: 90, Rigidbody: {useGravity: false, angularDrag: 0}}
        - {name: Nudged, at: [-6, 3, 3], Rigidbody: {useGravity: false}, ButtonAddForce: {obj: self}}
        - {name: Stack, children: [{use: Toys/Crate, at: [6, 0, 6]}]})");
    PressAt({3, 0.4f, 0});
    RunFor(0.05f);
    EXPECT_TRUE(Named<Animation>("Button").IsPlaying());
    EXPECT_TRUE(Named<ParticleSystem>("Sparks").IsPlaying());
    // The push is relative to a body turned by 90 degrees, so its local z is the world's x. Of
    // forceDir only the direction counts: the speed is the 2 of forceAmt, not 9 or 18.
    EXPECT_NEAR(Named<Rigidbody>("Pushed").Velocity().x, 2, 0.01f);
    // Without angular drag the spin is still the full 30 after the 0.05 seconds.
    EXPECT_NEAR(Named<Rigidbody>("Pushed").AngularVelocity().y, 30, 0.1f);
    EXPECT_NEAR(Named<Rigidbody>("Nudged").Velocity().z, 1.6f, 0.01f);
    EXPECT_FALSE(IsOn("Crate"));

    // The crate was broken by the first press, so this one finds no receiver for Break and reports
    // that.
    PressAt({3, 0.4f, 0});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("nothing received Break")));
}

TEST_P(Pressables, ATwistIsAboutTheBodysOwnAxisOrANewOneAtEachPress) {
    LoadLevel(R"(
        - {name: Own, turn: 90, Rigidbody: {useGravity: false}, ButtonAddPhysics: {rigid: self, addTorque: true, torqueDir: [0, 0, 5], torqueAmt: 3, relativeTorque: true}}
        - {name: Any, Rigidbody: {useGravity: false}, ButtonAddPhysics: {rigid: self, addTorque: true, randomTorqueDir: true, torqueAmt: 3}})");
    // The spin is cleared before each press and read before a frame passes, so the result is what
    // this one press gave.
    const auto twist = [](const char* name) {
        Named<Rigidbody>(name).SetAngularVelocity(Vec3::ZERO);
        Named<Button>(name).Do();
        return Named<Rigidbody>(name).AngularVelocity();
    };
    // The local z axis of a body turned by 90 degrees is the world's x, and torqueAmt, not the
    // length 5 of torqueDir, sets the size: (0, 0, 5) becomes (3, 0, 0).
    EXPECT_LT(Distance(twist("Own"), {3, 0, 0}), 0.01f);
    const Vector3 first = twist("Any");
    EXPECT_NEAR(Length(first), 3, 0.01f);
    EXPECT_GT(Angle(first, twist("Any")), 1);

    // Own still spins at 3 from its twist and is not cleared here, so presses that added up would
    // give 6.
    Named<Button>("Own").Do();
    RunFor(0.1f);
    EXPECT_NEAR(Length(Named<Rigidbody>("Own").AngularVelocity()), 3, 0.05f) << "presses do not add up";
}

TEST_P(Pressables, AnEventButtonHonoursItsLockItsDelayAndOnce) {
    LoadLevel(
        "- {use: Toys/Button, at: [3, 0, 0], ButtonTriggerEvent: {_lock: true, delay: 0.5, triggerOnceTouch: true}}");
    ButtonTriggerEvent& button = Named<ButtonTriggerEvent>("Button");
    std::string log;
    button.onTouch.Add(button, [&] { log += "("; });
    button.onRelease.Add(button, [&] { log += ")"; });
    // This press meets the lock and leaves nothing in the log, not even later.
    PressAt({3, 0.4f, 0});
    button.SetLock(false);
    PressAt({3, 0.4f, 0});
    PressAt({3, 0.4f, 0});
    // The three presses together take less than the delay of 0.5 seconds, so neither touches nor
    // releases have been reported yet.
    EXPECT_EQ(log, "");
    RunFor(1);
    // The second press gives the pair and the third only its release, because triggerOnceTouch
    // limits the touch event alone.
    EXPECT_EQ(log, "())");
}

TEST_P(Pressables, TheDevelopersButtonRereadsTheSave) {
    LoadLevel("- {use: Toys/Button, at: [3, 0, 0], ButtonDebugClearSave: {}}");
    DataManager::SetEncyclopediaIndex(2);
    // The setter saves 2, while this write changes only the data in memory. Reading 2 after the
    // press therefore shows that the save was loaded again.
    DataManager::gameData().encyclopediaIndex = 5;
    PressAt({3, 0.4f, 0});
    EXPECT_EQ(DataManager::GetEncyclopediaIndex(), 2);
}

TEST_P(Pressables, EachPressOfAHackButtonRunsItsOwnHack) {
    LoadLevel("- {use: Toys/HackButton, at: [5, 0, 0]}");
    ButtonHack& button = Named<ButtonHack>("HackButton");
    int hacks = 0;
    button.onHackEvent.Add(button, [&] { ++hacks; });
    PressAt({5, 0.8f, 0});
    // The second press comes while the first hack is still running, and must neither cancel it nor
    // be dropped: both end between four and six seconds later.
    PressAt({5, 0.8f, 0});
    RunFor(4);
    EXPECT_EQ(hacks, 0);
    RunFor(2);
    EXPECT_EQ(hacks, 2);
}

TEST_P(Pressables, AFloatingLetterIsKnockedAwayFromTheCameraOnce) {
    LoadLevel(R"(
        - use: Toys/Pressable
          name: Letter
          at: [3, 3, 0]
          BoxCollider: {}
          Rigidbody: {isKinematic: true, useGravity: false}
          ButtonTitleLetter: {sounds: [Pop]}
          ButtonSendMessage: {function: OnHit})");
    // The letter floats about its place although its body is kinematic, so the press below asks
    // for its position at that moment.
    EXPECT_GT(Jitter("Letter"), 0);
    EXPECT_LT(Distance(At("Letter"), {3, 3, 0}), 0.35f);
    PressAt(At("Letter"));
    const Vector3 velocity = Named<Rigidbody>("Letter").Velocity();
    EXPECT_GT(velocity.z, 0.8f);
    EXPECT_FALSE(Named("Letter").Get<CursorHotspot>());
    // The press has already called OnHit through ButtonSendMessage. A further call must leave the
    // velocity exactly as it was.
    Named<ButtonTitleLetter>("Letter").OnHit();
    EXPECT_EQ(Named<Rigidbody>("Letter").Velocity(), velocity);
}

TEST_P(Pressables, TheHornTurtleTootsASecondLaterAndCanBeSwallowed) {
    LoadLevel("- {use: Toys/TurtleHorn, at: [3, 0, 0]}");
    for (int blow = 0; blow < 2; ++blow) {
        PressAt({3, 0.3f, 0});
        RunFor(0.7f);
        EXPECT_FALSE(Audio::IsPlaying("Turtle Toot"));
        // This press falls into the wait of the first. If it began the wait anew, the toot would
        // come about 1.7 seconds after the first press, but it has to be heard by 1.2.
        PressAt({3, 0.3f, 0});
        RunFor(0.5f);
        EXPECT_TRUE(Audio::IsPlaying("Turtle Toot"));
        EXPECT_GT(Named<ParticleSystem>("Notes").ParticleCount(), 0);
        // The toot has to be over before the next round, which begins by expecting silence.
        RunFor(2);
    }
    EXPECT_TRUE(Swallow("TurtleHorn"));
}

TEST_P(Pressables, TheOtherTurtlesSpinAndTossAndRestBetweenPresses) {
    LoadLevel(R"(
        - {use: Toys/TurtleSpin, at: [-4, 0, 0]}
        - {use: Toys/TurtleToss, at: [6, 0, 6]})");
    PressAt({-4, 0.3f, 0});
    PressAt({-4, 0.3f, 0});
    for (int press = 0; press < 2; ++press) {
        PressAt({6, 0.3f, 6});
        RunFor(0.3f);
    }
    // The second press came 0.3 seconds after the first, while the turtle rested, so one toy is
    // out, be it a block or a ball.
    EXPECT_EQ(CountNamed("Block") + CountNamed("Ball"), 1);
    const Ref<SceneObject> toy = World::FindAll<FallState>().back()->Owner();
    EXPECT_GT(toy->Position().y, 2);
    // Besides the toy's flight, this lets the rest run out, so that the next press tosses a second
    // toy.
    RunFor(2);
    EXPECT_LT(toy->Position().z, 5);
    EXPECT_NEAR(Named("Turntable").LocalEulerAngles().y, 292, 22.1f);
    PressAt({6, 0.3f, 6});
    EXPECT_EQ(CountNamed("Block") + CountNamed("Ball"), 2);
}

using SmallProps = PropTest;
AT_BOTH_RATES(SmallProps);

TEST_P(SmallProps, ARadioFadesAsItFalls) {
    LoadLevel("- {use: Toys/Radio, at: [3, 0, 0]}");
    // The sound is taken before the swallow because it is still asked for its volume once the
    // radio has gone.
    const Sound music = Named<Radio>("Radio").GetMusic();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Volume(), 0.75f, 0.01f);
    ASSERT_TRUE(Swallow("Radio"));
    EXPECT_NEAR(music.Volume(), 0.19f, 0.04f);
    RunFor(1);
    EXPECT_EQ(music.Volume(), 0);
}

TEST_P(SmallProps, AFrittletRollsWithoutSlippingAndFallsIn) {
    LoadLevel("- {use: Toys/Frittlet, at: [3, 0, 0]}");
    EXPECT_LT(Jitter("Frittlet/Body"), STILL);
    EXPECT_NEAR(At("Frittlet").y, 0, 0.03f);
    Named<Rigidbody>("Frittlet").SetVelocity({0, 0, 0.4f});
    RunFor(1);
    // Rolling without slipping means that the distance is the angle in radians times the radius of
    // 0.3. At a steady 0.4 for one second that is 0.4 / 0.3 = 1.33 radians, about 76 degrees.
    const float rolled = Angle(Named("Frittlet/Body").Up(), Vec3::UP) * DEG_TO_RAD;
    // Angle has no sign, so the tilt towards z shows that it rolled forwards.
    EXPECT_GT(Named("Frittlet/Body").Up().z, 0.3f);
    EXPECT_NEAR(rolled * 0.3f, At("Frittlet").z, 0.05f);
    EXPECT_TRUE(Swallow("Frittlet"));
}

TEST_P(SmallProps, AMarkerDrawsWhileItIsDraggedAndEachGrabErasesTheLastLine) {
    LoadLevel(R"(
        - {use: Toys/Marker, at: [-4, 0, 2]}
        - {name: Hand, InputDrag: {dragPlaneMask: [Ground]}})");
    const TrailRenderer& line = Named<TrailRenderer>("Line");
    // The pen is grabbed where it lies at the time of the call, so a second drag starts where the
    // first one ended.
    const auto drag = [&](Vector3 to) {
        Input::Send(InputEvent::MouseMove(OnScreen(At("Pen") + Vec3::UP * 0.3f)));
        Input::Send(InputEvent::Mouse(MouseButton::Left, true));
        RunFor(0.5f);
        Input::Send(InputEvent::MouseMove(OnScreen(to)));
        RunFor(4);
        Input::Send(InputEvent::Mouse(MouseButton::Left, false));
        RunFor(6);
    };
    drag({4, 0, 2});
    EXPECT_GT(line.WorldBounds().Size().x, 7.5f);
    EXPECT_NEAR(line.startWidth, 0.12f, 0.001f);
    drag({4, 0, 6});
    // The first line was about 8 long in x. Had it been kept, the bounds would still be that wide,
    // whereas the new line runs from z = 2 to z = 6.
    EXPECT_LT(line.WorldBounds().Size().x, 1);
    EXPECT_GT(line.WorldBounds().Size().z, 3);
}
