/*
 * Plays the boss fight from its hidden start to both of its ends and checks the order of its
 * states, the health of both sides and what a hit does in each phase. The fixture records states
 * while `RunUntilState` waits, so the tests can compare the whole path and not just the last
 * state. Some tests win with bombs really swallowed and thrown; others call the boss's hit handler
 * or the hack's entry points to reach a late phase quickly. Before the upgrade a hit takes 40 of
 * 100 health, so the third brings it on; in the haywire phase the hundred is shared out among the
 * bombs dropped.
 */
#include "finale/BossArenaTest.h"
#include "hole/FallState.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/system/AchievementService.h"

namespace {

// Nobody steers or throws here, so the fight runs its plain round. Recording begins only after the
// start call, which is why the hidden state is missing from the list.
TEST_F(BossFightTest, BeforeAnyHitTheBossGoesRoundCementBombsChargeAndAttack) {
    LoadArena();
    EXPECT_EQ(State(), States::Hidden);
    RunFrames(2);
    EXPECT_FALSE(boss->Owner().IsActive());

    fight->StartBossFight();
    ASSERT_TRUE(RunUntilState(States::Attack, 90));
    EXPECT_THAT(passed,
                testing::ElementsAre(States::Intro, States::Cement, States::Bombs, States::Charge, States::Attack));
    EXPECT_EQ(fight->GetBossCurrentHealth(), 100);
    EXPECT_NEAR(boss->GetChargeShellAmount(), 1, 0.05f);

    // Every attack lands once the boss is in place: the player's bar reads (11/12)^3 after the first.
    EXPECT_EQ(fight->GetTimesPlayerHit(), 0);
    ASSERT_TRUE(RunUntil([&] { return fight->GetTimesPlayerHit() == 1; }, 2));
    // Leaves the bar time to settle before it is read: 11/12 is about 0.917, and its cube about
    // 0.770.
    RunFor(2.1f);
    EXPECT_NEAR(Bar(NuvStatusBarsManager::Type::PlayerHP), std::pow(11 / 12.0f, 3), 0.001f);
    // The shell was full as the attack began, and the attack has used it up.
    EXPECT_LT(boss->GetChargeShellAmount(), 0.01f);
}

TEST_F(BossFightTest, TheTwelfthAttackLosesTheFirstLossPlaysTheGameOverDeliveryAndLaterOnesTheFightAgain) {
    LoadArena();
    fight->StartBossFight();
    ASSERT_TRUE(RunUntilState(States::GameOver, 900));
    // A state is recorded only when it differs from the last one, so a long attack counts once and
    // this equals the number of rounds played.
    EXPECT_EQ(std::ranges::count(passed, States::Attack), 12);
    EXPECT_EQ(fight->GetTimesPlayerHit(), 12);
    RunFor(1.5f);
    EXPECT_EQ(Bar(NuvStatusBarsManager::Type::PlayerHP), 0);

    // A bomb that lands now changes nothing: the loss goes on to the game-over delivery's scene.
    boss->OnBombHit();
    EXPECT_EQ(State(), States::GameOver);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "test_yard"; }, 5));
    // This saved flag outlives the scene and is what sets the second loss below apart from the
    // first.
    EXPECT_TRUE(DataManager::GetHasSeenGameOverCutscene());
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 7);

    // The next loss plays the fight again from its start.
    LoadArena(", BossFight: {playerHitsBeforeGameOver: 1}");
    const std::string fightScene = Scenes::ActiveName();
    fight->StartBossFight();
    ASSERT_TRUE(RunUntilState(States::GameOver, 60));
    // The old pointer serves only for comparison. Once the scene has loaded again, the new fight
    // has to be looked up afresh, as the next checks do.
    ASSERT_TRUE(RunUntil([&] { return World::Find<BossFight>() && World::Find<BossFight>().Get() != fight; }, 5));
    EXPECT_EQ(Scenes::ActiveName(), fightScene);
    EXPECT_EQ(World::Find<BossFight>()->GetState(), States::Hidden);
}

// Stands in for the platform's achievements and writes down each unlock followed by a space, so
// that one string shows which came, in what order and whether any came twice.
struct Store : AchievementService {
    void Unlock(std::string_view id) override { unlocked += std::string(id) + " "; }
    void Clear(std::string_view) override {}
    std::string unlocked;
};

class BossFightAtRate : public BossFightTest, public testing::WithParamInterface<int> {
protected:
    // Sets the rate in the constructor, before the test body loads the arena, so the whole fight
    // runs at it.
    BossFightAtRate() { fps = static_cast<float>(GetParam()); }
};

// A whole won fight: three hits, the upgrade, the hack, ten haywire hits and the explosion. It
// runs at several frame rates because steering, swallowing and throwing all depend on simulated
// physics.
TEST_P(BossFightAtRate, ThrownBackBombsDefeatItUpgradeItAndAfterTheHackFinishItFlawlessly) {
    AchievementService::Install(std::make_unique<Store>());
    LoadArena();
    fight->StartBossFight();
    ASSERT_TRUE(RunUntilState(States::Cement));
    // Needed before each throw in the first part: a cemented hole gets bombs of sizes that cannot
    // be thrown back, and `HitBoss` would then wait in vain.
    DodgeTheBeam();
    ASSERT_EQ(RM::substanceManager->GetSubstance(), Substance::None);

    // A swallowed bomb stops its fuse and beeps in the hole; thrown back, it hits the boss.
    ASSERT_TRUE(HitBoss());
    EXPECT_EQ(fight->GetBossCurrentHealth(), 60);
    EXPECT_EQ(fight->GetTimesBossHit(), 1);
    EXPECT_EQ(fight->GetTimesPlayerHit(), 0);
    ASSERT_TRUE(RunUntilState(States::Cement, 4));
    DodgeTheBeam();
    ASSERT_EQ(State(), States::Bombs);
    ASSERT_TRUE(HitBoss());
    ASSERT_TRUE(RunUntilState(States::Cement, 4));
    DodgeTheBeam();
    ASSERT_TRUE(HitBoss());
    // Health is not held at zero here: 100 less three times 40 is -20.
    EXPECT_EQ(fight->GetBossCurrentHealth(), -20);
    EXPECT_EQ(fight->GetTimesPlayerHit(), 0);

    // No attack has landed: the upgrade flies it off and back, and the fight goes on at full health.
    ASSERT_TRUE(RunUntilState(States::Upgrade, 4));
    EXPECT_FALSE(Named("Arena/Hacker").IsActive());
    ASSERT_TRUE(RunUntilState(States::Charge, 30));
    // Rests on the player's hit count, still 0 above. It is also what the flawless achievement at
    // the end depends on.
    EXPECT_TRUE(fight->GetCompletedWithoutDamage());
    EXPECT_TRUE(Named("Arena/Hacker").IsActive());
    EXPECT_EQ(fight->GetBossCurrentHealth(), 100);
    // The upgrade refills the health but leaves the count of hits alone.
    EXPECT_EQ(fight->GetTimesBossHit(), 3);
    EXPECT_TRUE(Named("Arena/Boss/Body/Gear").IsActive());

    // The hack freezes it; then it goes haywire and drops its ring, which thrown back finishes it.
    fight->OnBossHackStart();
    EXPECT_EQ(State(), States::Hacking);
    // A kinematic body is no longer moved by forces, so the boss stays put during the hack.
    EXPECT_TRUE(boss->Get<Rigidbody>()->isKinematic);
    fight->OnBossHackComplete();
    // Waits for the full ring before the first throw, since each of the ten bombs is needed to
    // bring the health to 0.
    ASSERT_TRUE(RunUntil([&] { return World::FindAll<BossBomb>().size() == 10; }, 15));
    for (int hit = 1; hit <= 10; ++hit) {
        // In this phase the boss stays haywire when hit, so `HitBoss` looks for a drop in health
        // and not for the damaged state.
        ASSERT_TRUE(HitBoss()) << hit;
        EXPECT_EQ(fight->GetBossCurrentHealth(), 100 - 10 * hit);
    }
    ASSERT_TRUE(RunUntilState(States::Explode, 1));
    // Nothing may be unlocked as the explosion begins; the achievement comes only when its
    // cutscene is over.
    EXPECT_EQ(static_cast<Store*>(AchievementService::Installed())->unlocked, "");
    ASSERT_TRUE(RunUntil([&] { return !GameCutscene::IsAnyPlaying(); }, 5));
    RunFrames();
    EXPECT_EQ(static_cast<Store*>(AchievementService::Installed())->unlocked, "FLAWLESS_BOSS_FIGHT ");

    // The scene's blast breaks the drone into the tornado's rotors.
    fight->OnBossExplode();
    RunFor(2);
    EXPECT_FALSE(boss->Owner().IsActive());
    EXPECT_EQ(World::FindAllWithTag("tornado").size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Fps, BossFightAtRate, testing::Values(20, 60, 144), testing::PrintToStringParamName());

/// A frame rate, and whether the bomb lands on every frame up to the end of the damage or only on the first frame after
/// it, when the damage's own request for the cement phase is waiting.
class BossFightHitAsTheDamageEnds : public BossFightTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    BossFightHitAsTheDamageEnds() { fps = static_cast<float>(std::get<0>(GetParam())); }
};

// The damage lasts 2.5 s, and hits during it, or in the gap before the cement phase begins, must
// neither take health nor hold the phase back.
TEST_P(BossFightHitAsTheDamageEnds, IsIgnoredAndTheFightGoesOnToItsCement) {
    const bool everyFrame = std::get<1>(GetParam());
    LoadArena();
    fight->StartBossFight();
    ASSERT_TRUE(RunUntilState(States::Cement));
    boss->OnBombHit();
    ASSERT_EQ(State(), States::Damaged);
    const float hitAt = Time::Now();

    bool landedAfterTheDamage = false;
    // Ends as soon as the state changes. The limit of 4 s worth of frames keeps a fight that is
    // stuck in its damage from looping for ever.
    for (int frame = 0; frame < 4 * fps && State() == States::Damaged; ++frame) {
        RunFrames();
        const bool damageOver = Time::Now() - hitAt >= 2.5f;
        if (State() == States::Damaged && (everyFrame || (damageOver && !landedAfterTheDamage)))
            boss->OnBombHit();
        // Set after the check above, so that the first frame at or past 2.5 s still sends its hit
        // in the single-hit case and later frames do not.
        landedAfterTheDamage = landedAfterTheDamage || damageOver;
    }
    ASSERT_TRUE(landedAfterTheDamage);
    EXPECT_EQ(State(), States::Cement);
    // The tolerance is three frames: 0.1 s at 30 fps, but only about 0.02 s at 144.
    EXPECT_NEAR(Time::Now() - hitAt, 2.5f, 3 / fps);
    // Only the first hit counted; a second would have left 20.
    EXPECT_EQ(fight->GetBossCurrentHealth(), 60);
    EXPECT_EQ(fight->GetTimesBossHit(), 1);

    // The next hit counts again.
    boss->OnBombHit();
    EXPECT_EQ(State(), States::Damaged);
    EXPECT_EQ(fight->GetBossCurrentHealth(), 20);
}

INSTANTIATE_TEST_SUITE_P(Fps, BossFightHitAsTheDamageEnds,
                         testing::Combine(testing::Values(30, 60, 144), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& info) {
                             // Gives names such as 30EveryFrame and 144Once, one for each of the
                             // six combinations.
                             return fmt::format("{}{}", std::get<0>(info.param),
                                                std::get<1>(info.param) ? "EveryFrame" : "Once");
                         });

TEST_F(BossFightTest, AHitIsIgnoredWhileTheUpgradePlaysAndOnceTheBossExplodes) {
    LoadArena();
    fight->StartBossFight();
    // The health expected after each of the three hits. Each turn sends two hits, and the second
    // must change nothing.
    for (const int health : {60, 20, -20}) {
        ASSERT_TRUE(RunUntilState(States::Cement));
        boss->OnBombHit();
        EXPECT_EQ(State(), States::Damaged);
        boss->OnBombHit(); // Within the 2.5 s of a damage: ignored.
        EXPECT_EQ(fight->GetBossCurrentHealth(), health);
    }
    ASSERT_TRUE(RunUntilState(States::Upgrade, 4));
    // Taken before the flight, because the upgrade turns the path round: afterwards it starts at
    // the far place and ends here. Turning it twice would put this point back at 0 and fail the
    // checks below.
    const Vector3 pathStart = Named<Spline>("Arena/Places/Path").PositionAt(0);
    boss->OnBombHit();
    EXPECT_EQ(State(), States::Upgrade);
    EXPECT_EQ(fight->GetTimesBossHit(), 3);

    // The upgrade plays once, and the path is flown back once.
    ASSERT_TRUE(RunUntilState(States::Charge, 30));
    EXPECT_EQ(std::ranges::count(passed, States::Upgrade), 1);
    EXPECT_LT(Length(Named<Spline>("Arena/Places/Path").PositionAt(0) - Named("Arena/Places/Away").Position()), 0.01f);
    EXPECT_LT(Length(Named<Spline>("Arena/Places/Path").PositionAt(1) - pathStart), 0.01f);

    fight->OnBossHackStart();
    boss->OnBombHit();
    EXPECT_EQ(State(), States::Hacking);
    fight->OnBossHackComplete();
    ASSERT_TRUE(RunUntilState(States::Haywire, 1));
    // Ten hits of 10 bring the refilled hundred to exactly 0.
    for (int hit = 0; hit < 10; ++hit) {
        boss->OnBombHit();
        RunFrames();
    }
    ASSERT_TRUE(RunUntilState(States::Explode, 10));
    EXPECT_EQ(fight->GetBossCurrentHealth(), 0);
    boss->OnBombHit();
    RunFor(3);
    EXPECT_EQ(State(), States::Explode);
    EXPECT_EQ(fight->GetBossCurrentHealth(), 0);
}

// The hundred is divided in whole numbers: 100 / 8 gives 12, eight hits take 96, and the last 4
// keep the boss haywire with no bomb left to finish it.
TEST_F(BossFightTest, WithEightHaywireBombsOfAHundredHealthEachHitTakesTwelveAndTheAuthorIsWarned) {
    LoadArena(", change: {Body: {BossQuadcopter: {numHaywireBombs: 8}}}");
    // The warning comes while the arena loads, before the fight has started.
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("8 haywire bombs cannot take the boss's 100")));
    fight->StartBossFight();
    ASSERT_TRUE(RunUntilState(States::Cement));
    // Goes to the hack straight from the cement phase, skipping the upgrade, so the boss enters it
    // with its first hundred untouched.
    fight->OnBossHackStart();
    fight->OnBossHackComplete();
    ASSERT_TRUE(RunUntilState(States::Haywire, 2));
    for (int hit = 0; hit < 8; ++hit) {
        boss->OnBombHit();
        RunFrames();
    }
    EXPECT_EQ(fight->GetBossCurrentHealth(), 4);
    EXPECT_EQ(State(), States::Haywire);
}

TEST_F(BossFightTest, AHitDuringTheHowlEndsItAndTheNextBombsPhaseHowlsAgainAndGoesOn) {
    LoadArena();
    const GameCutscene& howl = Named<GameCutscene>("Arena/Cutscenes/Howl");
    fight->StartBossFight();
    ASSERT_TRUE(RunUntil([&] { return howl.GetIsPlaying(); }, 30));
    // Lets the howl get well under way, so that the hit has its overlay and its hold on the hole
    // to undo.
    RunFor(0.5f);
    boss->OnBombHit();
    ASSERT_EQ(State(), States::Damaged);
    RunFor(1.2f); // The damage's cutscene holds the hole for a second.
    EXPECT_LT(RM::nuvOverlayManager->GetOverlayProperty(NuvOverlayManager::OverlayType::ActionLines), 0.01f);
    EXPECT_FALSE(RM::holeMovement->GetDisableMovement());

    ASSERT_TRUE(RunUntilState(States::Bombs, 30));
    // The howl that was cut short does not count as done, so the next bombs phase plays it again
    // and must still come to its end.
    EXPECT_TRUE(RunUntil([&] { return howl.GetIsPlaying(); }, 3));
    EXPECT_TRUE(RunUntilState(States::Charge, 30));
}

// With a single place there is no other to fly to next, and the run must still finish instead of
// waiting for a move.
TEST_F(BossFightTest, WithOneBombPositionTheRunDropsItsBombsThereAndEnds) {
    LoadArena(", change: {Body: {BossQuadcopter: {bossBombPositions: [Places/BombA]}}}");
    fight->StartBossFight();
    ASSERT_TRUE(RunUntilState(States::Bombs));
    EXPECT_TRUE(RunUntilState(States::Charge, 30));
}

TEST_F(BossFightTest, ABombHeldBelowTheGroundOutOfTheHolesReachCountsAsGoneOff) {
    LoadArena();
    // Below the ground and to the side, where the hole cannot take the bomb in.
    SceneObject& object = World::Instantiate(Named("Arena/Boss/BombTemplate"), {6, -2, 6}, Quaternion());
    object.SetActive(true);
    BossBomb& bomb = *object.Get<BossBomb>();
    bool cleared = false;
    bomb.OnLaunched();
    bomb.SetOnExplodeAction([&] { cleared = true; });
    RunFrames();
    // Holds the bomb at that depth, so that it neither falls on nor comes back up.
    object.Get<FallState>()->Freeze();
    RunFor(1.5f);
    EXPECT_FALSE(bomb.GetExploded()); // Its fuse stopped as it went below, and it might yet be falling in.
    // In all 2.1 s: the limit for a lost bomb lies between this and the 1.5 s checked above.
    RunFor(0.6f);
    // The callback must run although there was no blast, because whoever waits for the bomb to be
    // gone learns it from there.
    EXPECT_TRUE(cleared);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("lost below the arena")));
    RunFrames();
    EXPECT_TRUE(World::FindAll<BossBomb>().empty());
}

TEST_F(BossFightTest, AnotherCutsceneThatCutsTheAttacksShortLetsTheFightGoOn) {
    LoadArena();
    fight->StartBossFight();
    ASSERT_TRUE(RunUntil([] { return Named<GameCutscene>("Arena/Cutscenes/Attack").GetIsPlaying(); }, 60));
    // Starting another cutscene cuts off the attack's, so the fight cannot rely on that one
    // reaching its end. The hit on the player still counts once.
    Named<GameCutscene>("Arena/Cutscenes/Defeated").OnPlay();
    EXPECT_TRUE(RunUntilState(States::Cement, 3));
    EXPECT_EQ(fight->GetTimesPlayerHit(), 1);
}

TEST_F(BossFightTest, TheChargeDrawsWindInAndRisesFourUnitsAndTheAttackBlowsItOutOfEveryCylinder) {
    LoadArena();
    SceneObject& target = Named("Arena/Boss/Charge");
    const Vector3 start = target.Position();
    // Remembers where each place stands before the fight, for the comparison at the end.
    std::vector<std::pair<Ref<SceneObject>, Vector3>> places;
    for (const Ref<SceneObject>& place : Named("Arena/Places").Children())
        places.emplace_back(place, place->Position());
    // Reads a cylinder's wind as a sign: -1 draws in, 1 blows out, and a hidden cylinder gives 0
    // whatever speed its material still holds.
    const auto wind = [&](const char* cylinder) {
        const SceneObject& object = Named(fmt::format("Arena/Boss/Body/{}", cylinder));
        const float speed = object.Get<Renderer>()->GetMaterial()->GetFloat("_Speed");
        return object.IsActive() ? speed : 0.0f;
    };
    fight->StartBossFight();
    ASSERT_TRUE(RunUntilState(States::Charge, 60));
    RunFor(2);
    EXPECT_EQ(wind("WindOut"), 0);
    EXPECT_EQ(wind("WindMid"), -1);
    EXPECT_EQ(wind("WindIn"), -1);

    ASSERT_TRUE(RunUntilState(States::Attack, 4));
    // The rise is complete by the time the attack begins.
    EXPECT_NEAR(target.Position().y - start.y, 4, 0.05f);
    RunFor(1.2f);
    for (const char* cylinder : {"WindOut", "WindMid", "WindIn"})
        EXPECT_EQ(wind(cylinder), 1) << cylinder;

    // A cemented hole sends it straight back to its bombs, without a second howl, and the next charge starts low.
    RM::substanceManager->SetSubstance(Substance::Cement);
    ASSERT_TRUE(RunUntilState(States::Bombs, 4));
    // Blown out, the wind is gone altogether: a faint cylinder left standing would hide what lies behind it.
    RunFor(1.5f);
    for (const char* cylinder : {"WindOut", "WindMid", "WindIn"})
        EXPECT_FALSE(Named(fmt::format("Arena/Boss/Body/{}", cylinder)).IsActive()) << cylinder;
    EXPECT_FALSE(RunUntil([] { return Named<GameCutscene>("Arena/Cutscenes/Howl").GetIsPlaying(); }, 1.5f));
    ASSERT_TRUE(RunUntilState(States::Charge, 30));
    EXPECT_THAT(passed, testing::ElementsAre(States::Intro, States::Cement, States::Bombs, States::Charge,
                                             States::Attack, States::Bombs, States::Charge));
    EXPECT_LT(Length(target.Position() - start), 0.01f);

    // The boss has flown to and on from every place of the round, and left each where it stood.
    for (const auto& [place, at] : places)
        EXPECT_LT(Length(place->Position() - at), 0.001f) << place->Name();
}

TEST_F(BossFightTest, OnlyTheFirstChargeAfterTheUpgradeWaitsBeforeItRises) {
    LoadArena();
    fight->StartBossFight();
    // Three hits use up the first health bar, so the next charge is the one that follows the
    // upgrade.
    for (int hit = 0; hit < 3; ++hit) {
        ASSERT_TRUE(RunUntilState(States::Cement));
        boss->OnBombHit();
    }
    // Measures the time from the last frame outside the charge to the first frame with the rising
    // sound. It must be called before the charge begins: called within one, `from` would stay 0
    // and the result would be the whole clock time.
    const auto waitBeforeRising = [&] {
        float from = 0;
        EXPECT_TRUE(RunUntil(
            [&] {
                if (State() != States::Charge)
                    from = Time::Now();
                return State() == States::Charge && Audio::IsPlaying("Boss Charge Up");
            },
            40));
        return Time::Now() - from;
    };
    EXPECT_NEAR(waitBeforeRising(), 1.5f, 0.05f);
    // Leaves the first charge, so that the second measurement waits for a new one.
    ASSERT_TRUE(RunUntilState(States::Attack, 10));
    EXPECT_NEAR(waitBeforeRising(), 0, 0.05f);
}

TEST_F(BossFightTest, ABombLeftAloneGoesOffAfterItsFuseAndOneThatWentThroughTheMouthNever) {
    LoadArena();
    // One bomb lies in the open, the other hangs right under the hole's mouth. Unlike a bomb lost
    // elsewhere below the ground, the second must stay live for as long as the test watches.
    for (const auto& [where, goesOff] : {std::pair{Vector3(5, 0.6f, 5), true}, {WithY(RM::holePos, -2), false}}) {
        SceneObject& object = World::Instantiate(Named("Arena/Boss/BombTemplate"), where, Quaternion());
        object.SetActive(true);
        const Ref<BossBomb> bomb = object.Get<BossBomb>();
        bomb->OnLaunched();
        object.Get<FallState>()->Freeze();
        // The two checks close in on the fuse from both sides: still whole after 5.05 s, gone off
        // by 5.15 s.
        RunFor(5.05f);
        EXPECT_FALSE(bomb->GetExploded()) << where.y;
        RunFor(0.1f);
        // The reference turns null once the bomb is destroyed, so it is tested before use.
        EXPECT_EQ(bomb && bomb->GetExploded(), goesOff) << where.y;
        RunFor(4);
        // The bomb that went off has been removed by now, while the one under the hole still
        // exists.
        EXPECT_EQ(!bomb, goesOff) << where.y;
    }
}

TEST_F(BossFightTest, TheSpotlightGlidesOverTheHoleAtItsOwnHeight) {
    LoadArena();
    SteerTo({4, 0, 2});
    RunFor(1);
    // The light belongs at height 8 and one unit back along z, so for a hole at x 4 and z 2 it
    // hangs at (4, 8, 1).
    EXPECT_LT(Length(Named("Arena/Spot").Position() - (WithY(RM::holePos, 8) + Vector3(0, 0, -1))), 0.05f);
}

} // namespace
