#pragma once

#include "platform/math/Gradient.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

class Collider;
class FallState;
class Material;
class ParticleSystem;
class Renderer;

/// A bomb that the boss drops: an ordinary swallowable that flashes and beeps ever faster and explodes when its fuse
/// runs out. Once swallowed its fuse stops for good; launched back out of the hole it flashes fast and goes off on the
/// boss (a hit) or where it comes down. A blast near the hole breaks the cement in it. A haywire bomb never goes off
/// by its fuse or on the ground, only on the boss.
class BossBomb final : public Component {
public:
    using Action = std::function<void()>;

    /// Units beyond the mouth's edge at which a bomb below the ground is out of the hole's reach.
    static constexpr float LOST_MARGIN = 2;
    /// Seconds out of reach before it counts as lost: longer than a fall to where the hole counts it swallowed.
    static constexpr float LOST_AFTER = 2;

    Ref<ParticleSystem> explosionParticles;
    float fuseTime = 5;               ///< Seconds.
    Ref<SceneObject> bombMesh;        ///< Pulses with each flash; hidden at the blast.
    Gradient lightFlashGradient;      ///< The colour over one flash.
    Vector2 lightFlashSpeed{1, 0.1f}; ///< Seconds of one flash at the start and at the end of the fuse.
    float holeStunDistance = 5;       ///< A blast nearer than this acts on the hole.

    void OnLaunched();
    void DebugStartFuse() { OnLaunched(); }
    Routine FuseRoutine();
    Routine LaunchRoutine();
    /// Does nothing more than stop the fuse once it has gone off, or while it is hidden.
    void ForceExplode();
    void SetHaywire(bool haywire) { _haywireBomb = haywire; }
    bool GetHaywire() const { return _haywireBomb; }
    void SetOnExplodeAction(Action onExplode) { _onExplode = std::move(onExplode); }
    bool GetExploded() const { return _exploded; }
    bool GetAttacking() const { return _attacking; }
    bool GetWasCollected() const { return _wasCollected; }
    void SetColliders(bool on);
    void SetLightColor(float t);
    /// One frame of the flashing light, at fuse progress 0..1.
    void UpdateFlashingLight(float t);
    void OnHitHole();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    Routine AttackRoutine();
    Routine Explode();
    void WatchForLoss();

    Ref<FallState> _f;
    Ref<Renderer> _renderer;
    Ref<Material> _mat;
    Vector3 _bombMeshStartScale{};
    std::vector<Ref<Collider>> _c;
    Action _onExplode;
    bool _wasCollected = false;
    bool _attacking = false;
    bool _exploded = false;
    bool _haywireBomb = false;
    float _flashTimer = 0;
    float _lostTimer = 0;
    RoutineHandle _fuseRoutine, _attackRoutine, _flashTween;
};
