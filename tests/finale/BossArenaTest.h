#pragma once

#include "core/save/DataManager.h"
#include "finale/boss/BossBomb.h"
#include "finale/boss/BossCementGun.h"
#include "finale/boss/BossFight.h"
#include "finale/boss/BossQuadcopter.h"
#include "hole/HoleMovement.h"
#include "hole/substances/HoleSubstanceManager.h"
#include "interface/effects/NuvOverlayManager.h"
#include "interface/hud/NuvStatusBars.h"
#include "interface/hud/NuvStatusBarsManager.h"
#include "platform/audio/Audio.h"
#include "platform/geometry/Spline.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scenes.h"
#include "platform/system/AchievementService.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "support/LevelTest.h"

/// The fight of `Test/BossArena`, played through the real hole.
class BossFightTest : public LevelTest {
protected:
    using States = BossFight::States;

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

    /// Waits for a bomb that fits to come to rest, and swallows it; another, if that one goes off first.
    [[nodiscard]] bool SwallowABomb(float seconds = 20) {
        for (const float until = Time::Now() + seconds; Time::Now() < until;) {
            Ref<BossBomb> bomb;
            if (!RunUntil([&] { return bool(bomb = LyingBomb()); }, until - Time::Now()))
                return false;
            SteerTo(bomb->Owner().Position());
            if (RunUntil([&] { return bomb && RM::holeContents->Contains(&bomb->Owner()); }, 3))
                return true;
        }
        return false;
    }

    /// Keeps the hole on the move, round the middle of the arena where no layout lands, until the cement gun has
    /// fired.
    void DodgeTheBeam() {
        Input::Send(InputEvent::MouseMove(OnScreen(RM::holePos)));
        Input::Send(InputEvent::Mouse(MouseButton::Left, true));
        for (float time = 0; State() == States::Cement; time += 1 / fps) {
            Input::Send(InputEvent::MouseMove(
                OnScreen({3.8f * std::sin(time * 3.3f), 0, -0.5f + 3.8f * std::cos(time * 3.3f)})));
            RunFrames();
        }
        Input::Send(InputEvent::Mouse(MouseButton::Left, false));
        RunFrames();
    }

    /// Steers under the boss and launches what the hole holds last.
    void ThrowAtBoss() {
        // It moves on between its places: follow it until the hole is right under it.
        SteerTo(boss->Owner().Position(), 0.4f);
        for (int step = 0; step < 6 && HoleDistanceTo(boss->Owner().Position()) > 0.5f; ++step)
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
