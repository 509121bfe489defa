#include "finale/boss/BossFight.h"
#include "finale/boss/BossBomb.h"
#include "finale/boss/BossCementGun.h"
#include "finale/boss/BossQuadcopter.h"
#include "hole/substances/HoleSubstanceManager.h"
#include "interface/hud/NuvStatusBars.h"
#include "interface/hud/NuvStatusBarsManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/system/AchievementService.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "support/LevelTest.h"

namespace {

using States = BossFight::States;

/// The fight of `Test/BossArena`, played through the real hole.
class BossFightTest : public LevelTest {
protected:
    void LoadArena(std::string_view overrides = "") {
        LoadLevel(fmt::format("- {{use: Test/BossArena, name: Arena{}}}", overrides), 1.5f);
        fight = &Named<BossFight>("Arena");
        boss = &Named<BossQuadcopter>("Arena/Boss/Body");
    }

    std::optional<States> State() const { return fight->GetState(); }

    static float Bar(NuvStatusBarsManager::Type type) {
        return RM::nuvStatusBars->GetBar(type)->GetBossFightBarAmount();
    }

    /// A bomb that lies still on the ground and fits the hole, if there is one.
    static Ref<BossBomb> LyingBomb(float largestScale = 1) {
        for (const Ref<BossBomb>& bomb : World::FindAll<BossBomb>()) {
            const SceneObject& object = bomb->Owner();
            if (!bomb->GetExploded() && !bomb->GetWasCollected() && object.LocalScale().x <= largestScale &&
                object.Position().y < 1.5f && Length(object.Get<Rigidbody>()->Velocity()) < 0.5f)
                return bomb;
        }
        return nullptr;
    }

    /// Waits for a bomb that fits to come to rest, and swallows it.
    [[nodiscard]] bool SwallowABomb(float seconds = 20) {
        Ref<BossBomb> bomb;
        if (!RunUntil([&] { return bool(bomb = LyingBomb()); }, seconds))
            return false;
        SteerTo(bomb->Owner().Position());
        return RunUntil([&] { return RM::holeContents->Contains(&bomb->Owner()); }, 3);
    }

    /// Keeps the hole on the move, round and round the arena, until the cement gun has fired.
    void DodgeTheBeam() {
        Input::Send(InputEvent::MouseMove(OnScreen(RM::holePos)));
        Input::Send(InputEvent::Mouse(MouseButton::Left, true));
        for (float time = 0; State() == States::Cement; time += 1 / fps) {
            Input::Send(InputEvent::MouseMove(OnScreen({5 * std::sin(time * 2), 0, 2 + 5 * std::cos(time * 2)})));
            RunFrames();
        }
        Input::Send(InputEvent::Mouse(MouseButton::Left, false));
        RunFrames();
    }

    /// Steers under the boss and launches what the hole holds last.
    void ThrowAtBoss() {
        SteerTo(boss->Owner().Position(), 0.4f);
        SteerTo(boss->Owner().Position(), 0.2f);
        Launch();
    }

    /// A bomb thrown from the hole (swallowed first when it holds none) until the boss takes it as a hit, up to `tries`
    /// times.
    [[nodiscard]] bool HitBoss(int tries = 3) {
        for (int i = 0; i < tries; ++i) {
            const int health = fight->GetBossCurrentHealth();
            const bool wasHaywire = State() == States::Haywire;
            // Whatever the hole holds is a bomb here, and any bomb will do.
            if (RM::holeContents->GetCount() == 0 && !SwallowABomb())
                return false;
            ThrowAtBoss();
            if (RunUntil(
                    [&] { return wasHaywire ? fight->GetBossCurrentHealth() < health : State() == States::Damaged; },
                    3))
                return true;
        }
        return false;
    }

    /// Runs until the fight is in that state, and records the states that it passes through.
    [[nodiscard]] bool RunUntilState(States state, float seconds = 60) {
        return RunUntil(
            [&] {
                if (State() && (passed.empty() || passed.back() != *State()))
                    passed.push_back(*State());
                return State() == state;
            },
            seconds);
    }

    BossFight* fight = nullptr;
    BossQuadcopter* boss = nullptr;
    std::vector<States> passed;
};

TEST_F(BossFightTest, BeforeAnyHitTheBossGoesRoundCementBombsChargeAndAttack) {
    LoadArena();
    EXPECT_EQ(State(), States::Hidden);
    RunFrames(2);
    EXPECT_FALSE(boss->Owner().IsActive());

    fight->StartBossFight();
    ASSERT_TRUE(RunUntilState(States::Attack, 90));
    EXPECT_THAT(passed,
                testing::ElementsAre(States::Intro, States::Cement, States::Bombs, States::Charge, States::Attack));
}

struct Store : AchievementService {
    void Unlock(std::string_view id) override { unlocked += std::string(id) + " "; }
    void Clear(std::string_view) override {}
    std::string unlocked;
};

TEST_F(BossFightTest, ThrownBackBombsDefeatItUpgradeItAndAfterTheHackFinishItFlawlessly) {
    AchievementService::Install(std::make_unique<Store>());
    LoadArena();
    fight->StartBossFight();
    ASSERT_TRUE(RunUntilState(States::Cement));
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
    EXPECT_EQ(fight->GetBossCurrentHealth(), -20);
    EXPECT_EQ(fight->GetTimesPlayerHit(), 0);

    // No attack has landed: the upgrade flies it off and back, and the fight goes on at full health.
    ASSERT_TRUE(RunUntilState(States::Upgrade, 4));
    EXPECT_FALSE(Named("Arena/Hacker").IsActive());
    ASSERT_TRUE(RunUntilState(States::Charge, 30));
    EXPECT_TRUE(fight->GetCompletedWithoutDamage());
    EXPECT_TRUE(Named("Arena/Hacker").IsActive());
    EXPECT_EQ(fight->GetBossCurrentHealth(), 100);
    EXPECT_EQ(fight->GetTimesBossHit(), 3);
    EXPECT_TRUE(Named("Arena/Boss/Body/Gear").IsActive());

    // The hack freezes it; then it goes haywire and drops its ring, which thrown back finishes it.
    fight->OnBossHackStart();
    EXPECT_EQ(State(), States::Hacking);
    EXPECT_TRUE(boss->Get<Rigidbody>()->isKinematic);
    fight->OnBossHackComplete();
    ASSERT_TRUE(RunUntil([&] { return World::FindAll<BossBomb>().size() == 10; }, 15));
    for (int hit = 1; hit <= 10; ++hit) {
        ASSERT_TRUE(HitBoss()) << hit;
        EXPECT_EQ(fight->GetBossCurrentHealth(), 100 - 10 * hit);
    }
    ASSERT_TRUE(RunUntilState(States::Explode, 1));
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

} // namespace
