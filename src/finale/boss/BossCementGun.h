#pragma once

#include "core/motion/SpringVector3.h"
#include "finale/boss/BossCementBlock.h"
#include "platform/math/Curve.h"
#include "platform/scene/Layers.h"

#include <functional>
#include <vector>

class BossQuadcopter;
class Material;
class ParticleSystem;
class QuadcopterBehavior;
class Rotate;

/// The boss's cement gun. One attack slams a layout of cement blocks into the arena, hunts the hole with a crosshair
/// that follows a little behind it, beeping ever faster, and then fires a beam for a few seconds: a beam that lands
/// near the hole fills it with cement. The blocks melt away after the shot. It records the hole's trail all the time.
class BossCementGun final : public Component {
public:
    using Action = std::function<void()>;

    Ref<QuadcopterBehavior> quadcopter; ///< The boss; its object carries the `BossQuadcopter` and its `FallState`.
    Ref<SceneObject> beam;
    Ref<ParticleSystem> beamParticles;
    Ref<SceneObject> hit; ///< Where the beam meets the world.
    Ref<ParticleSystem> hitParticles;
    LayerMask hitLayerMask = LayerMask::All(); ///< What stops the beam; it must hold the arena's floor.
    Ref<Rotate> cementMixerRotator;
    Vector2 cementMixerRotateSpeed{60, 220}; ///< Degrees a second: idle, and at the end of the seek.
    Ref<SceneObject> crosshair;              ///< On the ground, with a child: both materials take "_Amount".
    Ref<SceneObject> cementBlockPrefab;
    std::vector<BossCementBlockTemplateSet> cementBlockTemplates;
    float holeHitRadius = 2; ///< A beam hit this near the hole cements it.
    float gunHoldTime = 3;   ///< Seconds of the beam.
    float crosshairSeekTime = 5;
    float crosshairBaseSeekSpeed = 5; ///< With the mouse; a share of the way a second.
    float crosshairBaseSeekSpeedGamepad = 5;
    float crosshairBaseSeekSpeedTouch = 5;
    float crosshairDriftAmount = 2; ///< Units of wander at the start of the seek.
    float crosshairDriftSpeed = 2;
    Curve crosshairFollowCurve{{0, 1}, {1, 1}}; ///< Seek progress 0..1 to a follow factor.
    SpringVector3 crosshairMovementSpring;
    Ref<SceneObject> laserBeam; ///< From the gun to the crosshair; its material takes "_Amount".
    float cementBeamCamShakeAmount = 30;
    float cementBeamCamShakeFrequency = 5;  ///< Seconds between kicks.
    int maxWaypoints = 10;                  ///< Points of the hole's trail that are kept.
    float timeBetweenWaypoints = 1.0f / 30; ///< Seconds between them, at any frame rate.

    /// One whole attack: slam, seek and shot. `afterSlamBlocks` runs as the seek begins.
    Routine CrosshairRoutine(Action afterSlamBlocks = {});
    /// Ends the attack wherever it is, and clears the arena.
    Routine CancelCementGun();
    Routine GunRoutine(Vector3 target);
    Routine SlamCementBlocks(int difficulty, float maxTime);
    Routine CleanupCementBlocks();
    Routine SetBeam(bool on, bool animate);
    Routine SetHit(bool on, bool animate);
    Routine SetCrosshair(bool on, bool animate);
    void DebugGunRoutine();
    void DebugCrosshairRoutine();

    void SetCrosshairAmount(float amount);
    float GetCrosshairAmount() const;
    void SetLaserAmount(float amount);
    float GetLaserAmount() const;
    void SetCementMixerSpeed(float speed);
    /// How often the boss has been hit.
    int GetDifficultyLevel() const;
    float GetSeekSpeedByControlMethod() const;
    std::vector<BossCementBlockTemplateSet*> GetTemplateSetsOfDifficulty(int difficulty);
    void UpdateCrosshairPosition(Vector3 pos, bool immediate);
    void OnBeamHitHole();

    const std::vector<Ref<BossCementBlock>>& GetCementBlocks() const { return _cementBlocks; }
    /// Where the hole was `index` trail points ago, between the frames that saw it.
    Vector3 Waypoint(int index) const;
    bool GetIsFiring() const { return _firing; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdateHoleWaypoints();
    Routine ShowOrHide(Ref<SceneObject> target, Ref<ParticleSystem> particles, Vector3 shown, bool on, bool animate);
    void SeekStep(float t, Vector3& seekTarget, float seekSpeed, float& beepTimer);
    void Beep(float t);
    void EndShot();

    Ref<BossQuadcopter> _bossQ;
    std::vector<Ref<BossCementBlock>> _cementBlocks;
    struct TrailPoint {
        Vector3 position;
        float time = 0;
    };

    std::vector<TrailPoint> _holeWaypoints; ///< One a frame, newest first.
    Vector3 _beamStartScale{}, _hitStartScale{}, _crosshairStartScale{}, _crosshairStartPosition{};
    float _laserBeamStartScale = 1;
    std::vector<Ref<Material>> _crosshairMats;
    Ref<Material> _laserMat;
    RoutineHandle _slam, _beepTween;
    bool _firing = false;
};
