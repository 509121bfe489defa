/*
 * Plays the cement part of the fight in the simulated arena and checks what the gun does to the
 * hole and its blocks. The longer tests start the fight and run frames until a state or condition
 * comes up, so each step builds on the one before, and an ASSERT stops the test when a phase does
 * not come. The shorter ones leave the fight unstarted and drive a block, a bomb's blast or the
 * seek speed directly. Hits are dealt through the boss's bomb handler, without a thrown bomb.
 */
#include "finale/BossArenaTest.h"
#include "finale/boss/BossCementBlock.h"
#include "hole/input/HolePositionRaycast.h"

#include <set>

namespace {

using BossCement = BossFightTest;

// Counts by standing and not by list size: the list has 4 entries before the fight, while the easy
// layout puts up only 2.
std::size_t Standing(const BossCementGun& gun) {
    return std::ranges::count_if(gun.GetCementBlocks(),
                                 [](const Ref<BossCementBlock>& block) { return block->IsStanding(); });
}

TEST_F(BossCement, TheBeamCementsAStillHoleWhoseNextBombsAreNoUseAndAfterAHitTheLayoutsGetHarder) {
    LoadArena();
    const BossCementGun& gun = *boss->cementGun;
    EXPECT_EQ(gun.GetCementBlocks().size(), 4u); // As many as the largest layout has.
    fight->StartBossFight();
    ASSERT_TRUE(RunUntilState(States::Cement));

    // The easy layout falls in the first 2 s of the seek's time, and then the crosshair hunts the hole.
    ASSERT_TRUE(RunUntil([&] { return Named("Arena/Boss/Crosshair").IsActive(); }, 5));
    EXPECT_EQ(Standing(gun), 2u);
    // The test sends no input, so the hole is not steered out of the crosshair's way and the beam
    // can reach it.
    ASSERT_TRUE(RunUntil([&] { return gun.GetIsFiring(); }, 6));
    EXPECT_TRUE(Audio::IsPlaying("Boss Cement Gun"));
    ASSERT_TRUE(RunUntil([] { return RM::substanceManager->GetSubstance() == Substance::Cement; }, 3));
    ASSERT_TRUE(RunUntilState(States::Bombs, 4));
    RunFor(1);
    EXPECT_EQ(Standing(gun), 0u);
    EXPECT_FALSE(Named("Arena/Boss/Crosshair").IsActive());
    EXPECT_FALSE(Audio::IsPlaying("Boss Cement Gun"));

    // Bombs dropped on a cemented hole are all of the sizes that cannot be thrown back.
    std::set<float> sizes;
    // The condition doubles as a sampler: while the wait polls it, it collects the scales of the
    // bombs alive at that moment, and it ends the wait only at the charge.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const Ref<BossBomb>& bomb : World::FindAll<BossBomb>())
                sizes.insert(bomb->Owner().LocalScale().x);
            return State() == States::Charge;
        },
        30));
    EXPECT_FALSE(sizes.contains(1.0f));
    // Without this, the check above would also pass if no bomb had dropped at all.
    EXPECT_FALSE(sizes.empty());

    // A hit clears the hole; then the boss shows its blocks and lays a layout of the first hit, with a longer seek.
    boss->OnBombHit();
    ASSERT_TRUE(RunUntilState(States::Cement, 4));
    EXPECT_EQ(RM::substanceManager->GetSubstance(), Substance::None);
    EXPECT_TRUE(RunUntil([] { return Audio::IsPlaying("Boss Cement Block Gun Loop"); }, 3));
    EXPECT_LT(Length(boss->Owner().Position() - Named("Arena/Places/BlockShow").Position()), 0.3f);
    ASSERT_TRUE(RunUntil([&] { return Named("Arena/Boss/Crosshair").IsActive(); }, 8));
    const std::size_t layout = Standing(gun);
    EXPECT_TRUE(layout == 2 || layout == 3) << layout;
    const float seekFrom = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return gun.GetIsFiring(); }, 9));
    // The clock started when the crosshair appeared. The wait above allows 9 s, so a seek that is
    // somewhat too long fails here with its measured time instead of timing out.
    EXPECT_NEAR(Time::Now() - seekFrom, 7, 0.1f);
}

// One moment at which the hit lands. The text in `when` becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct Cut {
    const char* when;
    bool midShot;

    // GoogleTest finds this by argument-dependent lookup and prints the words instead of the
    // struct's bytes.
    friend void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.when; }
};

class BossCementCut : public BossFightTest, public testing::WithParamInterface<Cut> {};

TEST_P(BossCementCut, AHitEndsTheBeamItsShakeAndSoundAndNoBlockLandsAfterTheCleanUp) {
    LoadArena();
    const BossCementGun& gun = *boss->cementGun;
    fight->StartBossFight();
    ASSERT_TRUE(RunUntilState(States::Cement));
    if (GetParam().midShot) {
        ASSERT_TRUE(RunUntil([&] { return gun.GetIsFiring(); }, 10));
    }
    // Counts from the start of the cement phase, or from the first shot when `midShot` is set.
    RunFor(0.3f); // Mid-shot, or while the first block of the layout falls.
    boss->OnBombHit();
    ASSERT_EQ(State(), States::Damaged);
    EXPECT_FALSE(gun.GetIsFiring());
    EXPECT_FALSE(Audio::IsPlaying("Boss Cement Gun"));
    // State, firing and sound must change within the hit's own call; the visible parts get two
    // frames to go inactive.
    RunFrames(2);
    for (const char* part : {"Arena/Boss/Crosshair", "Muzzle/Beam", "Muzzle/Laser", "Arena/Boss/Hit"})
        EXPECT_FALSE(Named(part).IsActive()) << part;

    // Samples repeatedly, so that a block landing late and melting again is still caught. The
    // first 0.6 s are left for standing blocks to melt, and the loop ends before the 2.5 s of the
    // damage are over, after which a new layout may fall.
    for (float waited = 0; waited < 2.2f; waited += 0.1f) {
        RunFor(0.1f);
        if (waited > 0.6f) {
            EXPECT_EQ(Standing(gun), 0u) << "after " << waited << " s";
        }
    }
    EXPECT_FALSE(RM::cameraManager->GetShakeSequenceRunning());
}

INSTANTIATE_TEST_SUITE_P(When, BossCementCut, testing::Values(Cut{"DuringTheSlam", false}, Cut{"MidShot", true}),
                         [](const testing::TestParamInfo<Cut>& info) { return info.param.when; });

TEST_F(BossCement, TheCrosshairSeeksAtTheSpeedOfTheWayThePlayerSteers) {
    LoadArena();
    BossCementGun& gun = *boss->cementGun;
    // Each field gets a different value, so the number returned tells which one was read.
    gun.crosshairBaseSeekSpeed = 1; // The plain mouse scheme, which none of the steering below picks.
    gun.crosshairBaseSeekSpeedGamepad = 2;
    gun.crosshairBaseSeekSpeedTouch = 3;
    const auto steerBy = [&](std::initializer_list<InputEvent> events, ControlScheme scheme) {
        // A frame after each event lets a press and its release arrive in separate frames.
        for (const InputEvent& event : events) {
            Input::Send(event);
            RunFrames();
        }
        EXPECT_TRUE(RunUntil([&] { return RM::raycast->GetScheme() == scheme; }, 1)) << EnumName(scheme);
        return gun.GetSeekSpeedByControlMethod();
    };
    EXPECT_EQ(
        steerBy({InputEvent::TouchBegin(0, {900, 200}), InputEvent::TouchEnd(0, {900, 200})}, ControlScheme::Phone), 3);
    EXPECT_EQ(steerBy({InputEvent::GamepadConnected(0), InputEvent::GamepadButton(0, GamepadControl::Action1, 1),
                       InputEvent::GamepadButton(0, GamepadControl::Action1, 0)},
                      ControlScheme::Gamepad),
              2);
    // The spoofed phone scheme is steered by mouse but shares the touch speed, hence 3 and not 1.
    EXPECT_EQ(steerBy({InputEvent::MouseMove({500, 300})}, ControlScheme::PhoneSpoofWithMouse), 3);
}

TEST_F(BossCement, ABlastNearTheHoleBreaksItsCementAndOneFartherOffDoesNot) {
    // The arena is loaded anew for each distance, so the second blast meets fresh cement. The
    // blast's reach lies between the two.
    for (const auto& [distance, left] : {std::pair{3.0f, Substance::None}, {8.0f, Substance::Cement}}) {
        LoadArena();
        RM::substanceManager->SetSubstance(Substance::Cement);
        SceneObject& object = World::Instantiate(Named("Arena/Boss/BombTemplate"), {distance, 0.6f, 0}, Quaternion());
        object.SetActive(true);
        RunFrames();
        object.Get<BossBomb>()->ForceExplode();
        RunFor(0.5f);
        EXPECT_EQ(RM::substanceManager->GetSubstance(), left) << distance;
    }
}

TEST_F(BossCement, ABlockFallsOntoItsMarkerMeltsOnlyWhileItStandsAndKeepsItsAlphaInRange) {
    LoadArena();
    BossCementBlock& block = *boss->cementGun->GetCementBlocks()[0];
    // Melting a block that was never slammed must do no harm and leave it down.
    block.Melt();
    RunFrames();
    EXPECT_FALSE(block.IsStanding());

    SceneObject& marker = *Named("Arena/Layouts/Easy").Child(1);
    block.Slam(&marker);
    RunFor(0.7f);
    ASSERT_TRUE(block.IsStanding());
    EXPECT_LT(Length(block.blockTransform->Position() - marker.Position()), 0.001f);
    EXPECT_NEAR(Angle(block.blockTransform->Rotation(), marker.Rotation()), 0, 0.01f);

    // Values outside 0 to 1 are clamped, so 2 reads back as 1 and -1 as 0, while 0.4 stays as it
    // is.
    for (const auto& [asked, got] : {std::pair{2.0f, 1.0f}, {-1.0f, 0.0f}, {0.4f, 0.4f}}) {
        block.SetMaterialAlpha(asked);
        EXPECT_EQ(block.GetMaterialAlpha(), got) << asked;
    }

    // Twice in a row: both melts run, and it ends hidden.
    block.Melt();
    RunFrames(3);
    // Three frames into the first melt, so the two overlap.
    block.Melt();
    RunFor(0.6f);
    EXPECT_FALSE(block.IsStanding());
}

TEST_F(BossCement, ALayoutGathersItsMarkersOnce) {
    LoadArena();
    // Starts with an empty marker list, which the first call fills from the two children of the
    // layout. The marker added afterwards is not picked up, so a layout's markers must be in place
    // before that call.
    BossCementBlockTemplateSet set{0, &Named("Arena/Layouts/Easy"), {}};
    ASSERT_EQ(set.GetCementBlockTemplates().size(), 2u);
    World::Instantiate(Named("Arena/Layouts/Easy").Child(0), &Named("Arena/Layouts/Easy"));
    EXPECT_EQ(set.GetCementBlockTemplates().size(), 2u);
}

} // namespace
