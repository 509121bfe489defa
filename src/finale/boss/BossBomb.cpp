/*
 * Runs a boss bomb from its launch to its blast. `FuseRoutine` counts down and flashes until the
 * time is up or the bomb drops into the hole. `OnUpdate` then waits for it to come back up and
 * starts `AttackRoutine`, during which `OnTriggerEnter` sets it off on the boss or the ground.
 * Fuse and contact both end in `Explode`, while a bomb lost below the arena skips the blast but
 * still reports through `_onExplode`. `_exploded` is the shared latch that keeps a bomb from going
 * off twice.
 */
#include "finale/boss/BossBomb.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "core/services/NuvRumbleManager.h"
#include "finale/boss/BossQuadcopter.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "hole/substances/HoleSubstanceManager.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(BossBomb,
                   FIELDS(explosionParticles, fuseTime, bombMesh, lightFlashGradient, lightFlashSpeed,
                          holeStunDistance),
                   OPERATIONS(ForceExplode, DebugStartFuse, OnHitHole));

namespace {

constexpr const char* SFX_BEEP = "Bomb Beep";
constexpr const char* SFX_ARMED = "Bomb Armed";
constexpr const char* SFX_EXPLODE = "Bomb Explode";
constexpr float FUSE_DELAY = 0.1f; ///< Seconds before the first beep.
constexpr float IN_HOLE_BELOW = 0; ///< Below the ground, it has gone through the mouth.
constexpr float BACK_IN_HOLE_BELOW = -5;
constexpr float ATTACK_FLASH = 0.9f; ///< Fuse progress of the flashing while it flies at the boss.
constexpr float PULSE = 1.15f, SWELL = 1.25f, POP = 0.1f;
constexpr float SWELL_SECONDS = 0.2f;
constexpr float BLAST_RUMBLE = 0.35f, BLAST_RUMBLE_SECONDS = 0.5f;
constexpr float REMAINS_SECONDS = 3;

} // namespace

void BossBomb::OnStart() {
    _f = Get<FallState>();
    _renderer = bombMesh->Get<Renderer>();
    _mat = _renderer->GetMaterial();
    SetLightColor(0);
    _bombMeshStartScale = bombMesh->LocalScale();
    _c = Owner().GetAllInChildren<Collider>(Search::All);
}

void BossBomb::OnUpdate() {
    if (_exploded)
        return;
    const float height = Owner().Position().y;
    // A swallowed bomb that rises above -5 has been launched back out. `_attacking` keeps further
    // frames of the same flight from starting another routine.
    if (_wasCollected && !_attacking && height > BACK_IN_HOLE_BELOW && _f->GetRigidbody()->Velocity().y > 0)
        _attackRoutine = StartRoutine(AttackRoutine());
    WatchForLoss();
}

void BossBomb::WatchForLoss() {
    // Below the ground, out of the hole's reach and not counted in it, it would never go off, and the bombs phase
    // would wait for it for ever.
    const Vector3 position = Owner().Position();
    const float reach = RM::holeScale->GetScale() * HoleScale::RADIUS_PER_SCALE + LOST_MARGIN;
    // Any one of these resets the timer, so the bomb must be out of reach for two unbroken seconds
    // to count as lost.
    if (position.y >= 0 || Length(WithY(position - RM::holePos, 0)) < reach || RM::holeContents->Contains(&Owner())) {
        _lostTimer = 0;
        return;
    }
    _lostTimer += Time::Delta();
    if (_lostTimer < LOST_AFTER)
        return;
    Log::Warning("{}: lost below the arena, counted as gone off", Owner().Path());
    // Set before the callback, so that a `ForceExplode` made from within it starts no blast.
    _exploded = true;
    _fuseRoutine.Stop();
    _attackRoutine.Stop();
    if (_onExplode)
        _onExplode();
    Owner().Destroy();
}

void BossBomb::SetColliders(bool on) {
    for (const Ref<Collider>& collider : _c)
        if (collider)
            collider->SetEnabled(on);
}

void BossBomb::SetLightColor(float t) {
    _mat->SetColor(lightFlashGradient.Evaluate(t));
}

void BossBomb::UpdateFlashingLight(float t) {
    // The flash shortens as `t` grows. With the default speeds it lasts 1 s at the start, 0.325 s
    // at half the fuse and about 0.11 s at the 0.9 used during an attack.
    const float flash = VrinEasing::EaseOutQuad(lightFlashSpeed.x, lightFlashSpeed.y, t);
    if (_flashTimer > flash) {
        _flashTimer = 0;
        Audio::Play(SFX_BEEP);
        VrinEasing::StopEase(_flashTween);
        _flashTween = VrinEasing::EaseLocalScale(bombMesh, _bombMeshStartScale * PULSE, _bombMeshStartScale,
                                                 lightFlashSpeed.y, EaseType::EaseOutElastic);
    }
    // The timer is at most `flash` here, because the check above resets it, so the colour runs
    // from 1 down to 0 within each flash.
    SetLightColor(1 - _flashTimer / flash);
    _flashTimer += Time::Delta();
}

void BossBomb::OnLaunched() {
    _fuseRoutine = StartRoutine(FuseRoutine());
}

Routine BossBomb::FuseRoutine() {
    co_await Seconds(FUSE_DELAY);
    Audio::Play(SFX_BEEP);
    for (float fuseTimer = 0;; co_await NextFrame()) {
        if (fuseTimer >= fuseTime) {
            // Started as a routine of its own, so the blast goes on after the fuse routine has
            // returned.
            StartRoutine(Explode());
            co_return;
        }
        // Through the mouth: the fuse stops for good.
        const bool swallowed = Owner().Position().y < IN_HOLE_BELOW;
        // `OnUpdate` needs `_wasCollected` to begin an attack, and this is where it gets set, so
        // the fuse must still be running when the bomb passes the mouth.
        if (swallowed) {
            _wasCollected = true;
            _attacking = false;
        }
        UpdateFlashingLight(fuseTimer / fuseTime);
        // A haywire bomb's timer stands still, so it keeps flashing at the same pace and the fuse
        // does not run out.
        if (!_haywireBomb)
            fuseTimer += Time::Delta();
        if (swallowed)
            co_return;
    }
}

Routine BossBomb::LaunchRoutine() {
    // The colliders stay off while the mesh swells from a tenth of its size, and the fuse starts
    // after that. `OnLaunched` starts the fuse straight away instead.
    SetColliders(false);
    co_await VrinEasing::EaseLocalScale(bombMesh, _bombMeshStartScale * POP, _bombMeshStartScale, SWELL_SECONDS,
                                        EaseType::EaseOutElastic);
    SetColliders(true);
    _fuseRoutine = StartRoutine(FuseRoutine());
}

Routine BossBomb::AttackRoutine() {
    _attacking = true;
    Audio::Play(SFX_BEEP);
    while (_attacking) {
        // Falling back into the hole ends this attack. `_wasCollected` stays set, so another
        // launch can start a new one.
        if (Owner().Position().y < BACK_IN_HOLE_BELOW)
            _attacking = false;
        UpdateFlashingLight(ATTACK_FLASH);
        co_await NextFrame();
    }
}

void BossBomb::OnTriggerEnter(Collider& other) {
    if (!_attacking)
        return;
    const SceneObject& object = other.Owner();
    // The ground counts only when the bomb is not rising, or it would go off on its way out of the
    // hole.
    if (object.Layer() == Layer::Ground && _f->GetRigidbody()->Velocity().y <= 0 && !_haywireBomb) {
        ForceExplode();
    } else if (const Ref<BossQuadcopter> boss = object.GetInParent<BossQuadcopter>()) {
        boss->OnBombHit();
        ForceExplode();
    }
}

void BossBomb::ForceExplode() {
    _fuseRoutine.Stop();
    if (Owner().IsActive() && bombMesh->IsActive() && !_exploded)
        StartRoutine(Explode());
}

Routine BossBomb::Explode() {
    // Set before the first wait, so that contacts and the loss watch leave the bomb alone during
    // the swell.
    _exploded = true;
    _attackRoutine.Stop();
    _attacking = false;
    Audio::Play(SFX_ARMED);
    _f->Freeze();
    // An ordinary bomb swells for 0.2 s before the blast. A haywire one goes off without that
    // delay, with its collider switched off.
    if (!_haywireBomb) {
        co_await VrinEasing::EaseLocalScaleTo(bombMesh, Owner().LocalScale() * SWELL, SWELL_SECONDS,
                                              EaseType::EaseOutElastic);
    } else if (const Ref<Collider> collider = Get<Collider>()) {
        collider->SetEnabled(false);
    }

    // Measured after the swell, so what counts is where the hole is at the blast, not where it was
    // at the trigger.
    if (Length(Owner().Position() - RM::holePos) < holeStunDistance)
        OnHitHole();
    Audio::Play(SFX_EXPLODE);
    RM::nuvRumbleManager->RumbleStartPriority(BLAST_RUMBLE, BLAST_RUMBLE_SECONDS);
    // The bomb may have tumbled, and the blast should not be tilted with it.
    explosionParticles->Owner().SetRotation(Quaternion());
    explosionParticles->Play();
    bombMesh->SetActive(false);
    _f->RemoveShadow();
    if (_onExplode)
        _onExplode();

    co_await NextFrame();
    _f->DestroyComponent();
    // Only the mesh is hidden so far. The object itself stays for three more seconds while the
    // blast plays out.
    co_await Seconds(REMAINS_SECONDS);
    Owner().Destroy();
}

void BossBomb::OnHitHole() {
    // Cement takes the blow: a cemented hole loses its cement and is not stunned, and a hole in
    // another state is stunned.
    if (RM::substanceManager->GetSubstance() == Substance::Cement)
        RM::substanceManager->SetSubstance(Substance::None);
    else
        RM::holeScale->StunHole();
}
