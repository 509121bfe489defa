/*
 * Runs the boss's side of the fight as routines: bomb runs, the haywire ring, charge, attack,
 * shake and damage flash, while the fight's director picks which one plays. A bomb run launches
 * its bombs through `LaunchBomb`, waits until none of them is still loose, and then calls back.
 * Charge and attack leave their wind on when they end, so the matching `UnChargeRoutine` or
 * `UnAttackRoutine` has to follow. Shell amounts go through two setters that keep the value and
 * show or hide the renderer. A light that follows the hole on a spring lives here too.
 */
#include "finale/boss/BossQuadcopter.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "core/util/Extensions.h"
#include "core/util/Utils.h"
#include "finale/boss/BossBomb.h"
#include "finale/boss/BossCementGun.h"
#include "finale/boss/BossFight.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/substances/HoleSubstanceManager.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "props/drones/QuadcopterBehavior.h"
#include "props/launchers/Launcher.h"

REGISTER_COMPONENT(BossQuadcopter,
                   FIELDS(upgradeGear, bossBombPositions, bombTemplate, bombScales, numBombPositionsPerRoutine,
                          numBombsPerPosition, bombLauncher, bombInHoleParticles, numHaywireBombs, haywireBombDelay,
                          chargeTime, windCylinders, chargePosition, chargeMaxHeight, chargeShellRenderer, attackTime,
                          cementGun, destructionParticles, damageShellRenderer),
                   OPERATIONS(OnBombHit, OnTakeDamage, SetDestroyed, SetUpgraded, CancelBombRoutine,
                              OnBombCollectedInHole, OnBombRemovedFromHole, OnUsableBombCleared));
REGISTER_COMPONENT(SpotlightFollowHole, FIELDS(movementSpring, offset));

namespace {

constexpr const char* SFX_DAMAGED = "Boss Damaged";
constexpr const char* SFX_CHARGE_LOOP = "Boss Charge Loop";
constexpr const char* SFX_CHARGE_UP = "Boss Charge Up";
constexpr const char* SFX_ATTACK = "Boss Attack";
constexpr float SHOWN_ABOVE = 0.01f;    ///< A shell's object is on only above this amount.
constexpr float DESTROYED_SHELL = 0.4f; ///< The damage shell of the wrecked look.
constexpr float BEEP_INTERVAL = 0.7f;   ///< Seconds between beeps of a bomb in the hole.
constexpr float TRAVEL_SETTLE = 1;      ///< Seconds at each bomb position before the drop.
constexpr float WIND_SECONDS = 0.4f;
constexpr float FLASH_DELAY = 0.2f, FLASH_STEP = 0.04f, FLASH_FADE = 1.5f;
constexpr int FLASH_STEPS = 7; ///< Off, on, off, on, off, on, off.

} // namespace

void BossQuadcopter::OnStart() {
    if (upgradeGear)
        upgradeGear->SetActive(false);
    bombTemplate->SetActive(false);
    _bossFight = World::Find<BossFight>();
    // `ChargeRoutine` raises this marker, so its first place is kept here. Without it, each charge
    // would start from the height where the last one ended.
    _chargeStartPosition = chargePosition->Position();
    _q = Get<QuadcopterBehavior>();
    SetChargeShellAmount(0);
    SetDamageShellAmount(0);
    // With `false` for the intake the call reaches cylinder 0 as well, so no wind shows at the
    // start.
    SetWindEffects(0, false);
}

// Looks

void BossQuadcopter::SetShell(const Ref<Renderer>& shell, float t) {
    // A boss without this shell is allowed; the setters have already recorded the amount for their
    // getters.
    if (!shell)
        return;
    shell->GetMaterial()->SetFloat("_Amount", t);
    shell->Owner().SetActive(t > SHOWN_ABOVE);
}

void BossQuadcopter::SetChargeShellAmount(float t) {
    _chargeShell = t;
    SetShell(chargeShellRenderer, t);
}

void BossQuadcopter::SetDamageShellAmount(float t) {
    _damageShell = t;
    SetShell(damageShellRenderer, t);
}

// An intake call does not write to cylinder 0 at all, which keeps what the last outward call gave
// it. With four cylinders, an intake sets 1 to 3 and an outward wind sets 0 to 3.
void BossQuadcopter::SetWindEffects(float t, bool intake) {
    // The intake leaves the outermost cylinder dark.
    for (std::size_t i = intake ? 1 : 0; i < windCylinders.size(); ++i) {
        const Ref<Renderer>& cylinder = windCylinders[i];
        cylinder->Owner().SetActive(t > 0);
        const Ref<Material> material = cylinder->GetMaterial();
        material->SetFloat("_Amount", t);
        material->SetFloat("_Speed", intake ? -1.0f : 1.0f);
    }
}

void BossQuadcopter::SetDestroyed(bool destroyed) {
    SetDamageShellAmount(destroyed ? DESTROYED_SHELL : 0);
    Extensions::SetPlaying(destructionParticles, destroyed);
}

void BossQuadcopter::SetUpgraded(bool upgraded) {
    if (upgradeGear)
        upgradeGear->SetActive(upgraded);
}

// Damage

void BossQuadcopter::OnBombHit() {
    if (const Ref<BossFight> fight = World::Find<BossFight>())
        fight->OnBossDamaged();
}

void BossQuadcopter::OnTakeDamage() {
    Audio::Play(SFX_DAMAGED);
    // Two flashes at once would both write the same shell, so a new hit cuts off the one still
    // running.
    _damageShellRoutine.Stop();
    _damageShellRoutine = StartRoutine(DamageShellRoutine());
}

// The flash takes about two seconds: 0.2 of delay, seven steps of 0.04 and a fade of 1.5. A step
// lasts whole frames, so at 30 frames a second each takes two frames, about 0.067 seconds.
Routine BossQuadcopter::DamageShellRoutine() {
    co_await Seconds(FLASH_DELAY);
    for (int step = 0; step < FLASH_STEPS; ++step) {
        SetDamageShellAmount(step % 2 == 0 ? 0.0f : 1.0f);
        for (float timer = 0; timer < FLASH_STEP;) {
            co_await NextFrame();
            timer += Time::Delta();
        }
    }
    // The last step left the shell off; the fade begins at 1, so it lights up once more and then
    // sinks.
    for (float timer = 0; timer < FLASH_FADE; timer += Time::Delta()) {
        SetDamageShellAmount(VrinEasing::EaseOutQuad(1, 0, timer / FLASH_FADE));
        co_await NextFrame();
    }
    SetDamageShellAmount(0);
}

Routine BossQuadcopter::BossShakePosition(float intensity, float speed, float time, bool unfreezeOnComplete) {
    const Ref<FallState> fallState = Get<FallState>();
    // Each frame is offset from this fixed place and not from the previous frame, so the shake
    // cannot drift. Whatever else moves the boss meanwhile is overwritten.
    const Vector3 start = Owner().Position();
    fallState->Freeze();
    for (float timer = 0; timer <= time; timer += Time::Delta()) {
        const float a = VrinEasing::EaseOutQuad(1, 0, timer / time);
        Owner().SetPosition(Utils::GetSineOffsetPosition(start, Owner().Up(), intensity, speed, a));
        co_await NextFrame();
    }
    // This is reached only when the shake runs to its end. A caller that passes false, or stops
    // the routine early, is left with a frozen fall state and has to release it.
    if (unfreezeOnComplete)
        fallState->Unfreeze();
}

// Bombs

void BossQuadcopter::PlayBombRoutine(Action onComplete) {
    // A run that is replaced here never calls its own `onComplete`; only the new one can.
    _bombRoutine.Stop();
    _bombRoutine = StartRoutine(BombRoutine(std::move(onComplete)));
}

// The callback of the stopped run is not called. Bombs already dropped stay out and keep their
// explode action, so a usable one still clears its flag when it goes off.
void BossQuadcopter::CancelBombRoutine() {
    _bombRoutine.Stop();
}

int BossQuadcopter::NextBombPosition(int last) const {
    const int count = static_cast<int>(bossBombPositions.size());
    // With a single position there is nothing else to go to: it may repeat.
    if (count < 2)
        return 0;
    // A run starts with -1, which no index equals, so the first draw is always accepted. Later,
    // with three positions and `last` at 1, the loop draws until it gets 0 or 2.
    int index = last;
    while (index == last)
        index = Random::RangeInt(0, count);
    return index;
}

int BossQuadcopter::NextBombScale(int position, bool spawnedUsableBomb) const {
    // At most one usable bomb is out at a time, and a run forces one at its third position when none is.
    const bool usableOut = spawnedUsableBomb || _waitingForUsableBombsCleared;
    if (position == numBombPositionsPerRoutine - 1 && !usableOut)
        return 0;
    // Starting the range at 1 leaves out the usable scale. With the default scales the draw is
    // then between 3.0 and 0.5, so the list needs at least two entries.
    return Random::RangeInt(usableOut ? 1 : 0, static_cast<int>(bombScales.size()));
}

Routine BossQuadcopter::BombRoutine(Action onComplete) {
    // A run that begins with cement in the hole drops no bomb that could be thrown back.
    bool spawnedUsableBomb = RM::substanceManager->GetSubstance() == Substance::Cement;
    std::vector<Ref<BossBomb>> bombs;
    // With the default of three, an unhurt boss visits three positions and one that has been hit
    // twice visits five. The forced usable bomb stays at the third, whatever the total.
    const int positions = numBombPositionsPerRoutine + _bossFight->GetTimesBossHit();
    int last = -1;
    for (int p = 0; p < positions; ++p) {
        last = NextBombPosition(last);
        // The flight is not awaited: the drop follows after the settle time, wherever the boss has
        // got to by then.
        StartRoutine(_q->Travel(QuadcopterBehavior::TravelType::Fly, bossBombPositions[last], {}, true, true));
        co_await Seconds(TRAVEL_SETTLE);

        for (int b = 0; b < numBombsPerPosition; ++b) {
            const int scale = NextBombScale(p, spawnedUsableBomb);
            Action onExplode;
            if (scale == 0) {
                // The two flags last for different times. The local one bars a second usable bomb
                // for the rest of this run, even after the first has exploded. The member outlives
                // the run, so a bomb still kept in the hole also bars one in the next run, until
                // its explosion clears it.
                _waitingForUsableBombsCleared = spawnedUsableBomb = true;
                onExplode = [self = Ref<BossQuadcopter>(this)] {
                    if (self)
                        self->OnUsableBombCleared();
                };
            }
            const Ref<BossBomb> bomb = LaunchBomb(bombScales[scale], std::move(onExplode), false);
            const Ref<FallState> fallState = bomb->Get<FallState>();
            fallState->OnObjectCollected.Subscribe(*this, [this] { OnBombCollectedInHole(); });
            fallState->OnObjectLaunched.Subscribe(*this, [this] { OnBombRemovedFromHole(); });
            fallState->onlyInvokeOnCollectedOnce = false;
            bombs.push_back(bomb);
            co_await Seconds(BOMBS_TIME_BETWEEN_BOMBS);
        }
        co_await NextFrame();
    }

    // Bombs in the hole may stay there as long as the player likes; the rest must go off first.
    const auto done = [](const Ref<BossBomb>& bomb) {
        // An empty reference counts as done, since a bomb may be gone before this looks at it.
        return !bomb || bomb->GetExploded() || RM::holeContents->Contains(&bomb->Owner());
    };
    // All bombs have to be done in the same frame. One that is swallowed and thrown out again
    // while another is still loose holds the run up once more, until it explodes or returns to the
    // hole.
    while (!std::ranges::all_of(bombs, done))
        co_await NextFrame();
    co_await NextFrame();
    if (onComplete)
        onComplete();
}

Ref<BossBomb> BossQuadcopter::LaunchBomb(float scale, Action onExplode, bool haywire) {
    SceneObject& object = World::Instantiate(bombTemplate, Owner().Position(), Random::Rotation());
    // The template was switched off in `OnStart`, so its copy has to be switched on.
    object.SetActive(true);
    object.SetLocalScale(Vector3(scale));
    // It leaves from inside the boss, and may strike it only once the hole has had it (which toggles its colliders).
    for (const Ref<Collider>& mine : object.GetAllInChildren<Collider>())
        for (const Ref<Collider>& boss : Owner().GetAllInChildren<Collider>())
            Physics::IgnoreCollision(*mine, *boss);
    bombLauncher->Launch(&object, BOMB_LAUNCH_FORCE.x, BOMB_LAUNCH_FORCE.y);
    const Ref<Rigidbody> body = object.Get<Rigidbody>();
    // The spin axis is random and its strength lies between 10 and 20, the same pair that is
    // passed to the launcher above.
    body->AddRelativeTorque(Random::OnUnitSphere() * Random::Range(BOMB_LAUNCH_FORCE));

    const Ref<BossBomb> bomb = object.Get<BossBomb>();
    bomb->SetHaywire(haywire);
    bomb->OnLaunched();
    bomb->SetOnExplodeAction(std::move(onExplode));
    return bomb;
}

void BossQuadcopter::OnBombCollectedInHole() {
    // A second bomb restarts the one shared routine, so the next beep comes a full 0.7 seconds
    // after the latest swallow.
    _bombInHoleRoutine.Stop();
    _bombInHoleRoutine = StartRoutine(BombInHoleRoutine());
}

void BossQuadcopter::OnBombRemovedFromHole() {
    Log::Info("OnBombRemovedFromHole");
    _bombInHoleRoutine.Stop();
}

// This loop has no end of its own and runs until its handle is stopped.
Routine BossQuadcopter::BombInHoleRoutine() {
    // One beep for all bombs: throwing any bomb out silences it.
    for (float timer = 0;; co_await NextFrame()) {
        if (timer >= BEEP_INTERVAL) {
            Audio::Play(SFX_BOSS_BOMB_IN_HOLE);
            if (bombInHoleParticles)
                bombInHoleParticles->Emit(1);
            timer = 0;
        }
        // While the hole holds cement the timer stands still and the marker stays where it was.
        // The `continue` still waits a frame, because the wait is the loop's own step.
        if (RM::substanceManager->GetSubstance() == Substance::Cement)
            continue;
        if (bombInHoleParticles)
            bombInHoleParticles->Owner().SetPosition(RM::holePos);
        timer += Time::Delta();
    }
}

Routine BossQuadcopter::BombHaywireRoutine(Ref<SceneObject> haywirePosition) {
    co_await _q->Travel(QuadcopterBehavior::TravelType::Fly, haywirePosition, {}, true, true);
    // With the default eight bombs the marker turns 45 degrees after each one, so the first leaves
    // along its original heading and the full turn brings it back there. The ring takes about four
    // seconds. With no bombs the loop is skipped, and with it the division.
    for (int i = 0; i < numHaywireBombs; ++i) {
        const Ref<BossBomb> bomb = LaunchBomb(bombScales[0], {}, true);
        // A haywire bomb in the hole does not beep.
        const Ref<FallState> fallState = bomb->Get<FallState>();
        fallState->OnObjectCollected.Clear();
        fallState->onCollected.Clear();
        // The boss turns to face its target, so the next bomb flies the next way round.
        haywirePosition->Rotate(AngleAxis(360.0f / static_cast<float>(numHaywireBombs), Vec3::UP));
        co_await Seconds(haywireBombDelay);
    }
    co_await NextFrame();
}

// Charge and attack

Routine BossQuadcopter::ChargeRoutine(float delay) {
    chargePosition->SetPosition(_chargeStartPosition);
    // The travel is left running on its own, so the boss heads for the marker while the rest of
    // the charge goes on.
    StartRoutine(_q->Travel(QuadcopterBehavior::TravelType::Fly, chargePosition, {}, false, true));
    if (delay > 0)
        co_await Seconds(delay);
    Audio::Play(SFX_CHARGE_LOOP);
    Audio::Play(SFX_CHARGE_UP);
    co_await SetWindFXRoutine(true, true);
    // The shell fills and the marker climbs together: with the defaults, one second in, `t` is
    // 0.25 and the marker is 1 above its start. The shell is left close to full for the attack.
    for (float timer = 0; timer <= chargeTime; timer += Time::Delta()) {
        const float t = timer / chargeTime;
        chargePosition->SetPosition(Lerp(_chargeStartPosition, _chargeStartPosition + Vec3::UP * chargeMaxHeight, t));
        SetChargeShellAmount(t);
        Log::Often("CHARGING {}", t);
        co_await NextFrame();
    }
}

// The shell is cleared again after the wind has died down, so it ends hidden whatever was written
// to it in those 0.4 seconds.
Routine BossQuadcopter::UnChargeRoutine() {
    co_await NextFrame();
    SetChargeShellAmount(0);
    Audio::Stop(SFX_CHARGE_LOOP);
    co_await SetWindFXRoutine(false, true);
    SetChargeShellAmount(0);
}

// Only the rising charge sound stops here; the loop plays on until `UnAttackRoutine`. The shell
// keeps its charged amount while the outward wind builds, then drops from 1.
Routine BossQuadcopter::AttackRoutine() {
    Audio::Stop(SFX_CHARGE_UP);
    Audio::Play(SFX_ATTACK);
    co_await SetWindFXRoutine(true, false);
    // The curve runs on past its end, so the shell keeps sinking and hides about a second in.
    for (float timer = 0; timer <= attackTime; timer += Time::Delta()) {
        SetChargeShellAmount(VrinEasing::EaseOutExpo(1, 0, timer / (attackTime * 0.5f)));
        co_await NextFrame();
    }
}

Routine BossQuadcopter::UnAttackRoutine() {
    SetChargeShellAmount(0);
    Audio::Stop(SFX_CHARGE_LOOP);
    co_await SetWindFXRoutine(false, false);
    SetChargeShellAmount(0);
}

// Pass the same `intake` to switch a wind off as was used to switch it on. An outward wind ended
// as an intake would leave cylinder 0 showing.
Routine BossQuadcopter::SetWindFXRoutine(bool on, bool intake) {
    const float from = on ? 0.0f : 1.0f, to = on ? 1.0f : 0.0f;
    for (float timer = 0; timer <= WIND_SECONDS; timer += Time::Delta()) {
        SetWindEffects(VrinEasing::EaseOutExpo(from, to, timer / WIND_SECONDS), intake);
        co_await NextFrame();
    }
    // The curve stops short of its end: off, the cylinders would stay up, too faint to see yet in the way.
    SetWindEffects(to, intake);
}

// The light over the hole

void SpotlightFollowHole::OnStart() {
    _startpos = Owner().Position();
    // Setting both ends of the spring puts the light over the hole at once, with no slide across
    // the scene at the start.
    movementSpring.CurrentPos = movementSpring.TargetValue = WithY(RM::holePos, _startpos.y);
}

void SpotlightFollowHole::OnUpdate() {
    movementSpring.TargetValue = WithY(RM::holePos, _startpos.y);
    movementSpring.Update();
    // The offset is added after the spring, so a change to it shows at once and does not glide.
    Owner().SetPosition(movementSpring.CurrentPos + offset);
}
