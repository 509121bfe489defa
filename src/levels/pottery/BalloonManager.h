#pragma once

#include "core/motion/SpringVector3.h"
#include "levels/pottery/HookPanel.h"
#include "platform/audio/Sound.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

class Animation;
class Camera;
class Material;
class Renderer;
class Spline;

/// A tethered hot-air balloon. A burning hole beneath it fills it; kept nearly full, it tears its panels out of the
/// ground and flies away, and the level moves on to its next shot.
class BalloonManager final : public Component {
public:
    Ref<SceneObject> balloonHolder; ///< The balloon's root.
    SpringVector3 balloonHolderSpring;
    Ref<SceneObject> pup; ///< Optional. Hidden at the start.

    // Heating
    float minHoleDistForFlame = 2; ///< Along the ground.
    float rampUpTime = 1;          ///< The rate, per second, at which the burner follows the heat.
    float inflationTime = 10;      ///< Seconds of full heat that fill it.
    Ref<Animation> inflationAnim;
    std::string inflationAnimName; ///< The clip from empty to full, which is scrubbed.
    Ref<ParticleSystem> balloonFlameParticles, balloonFlameSparkParticles;
    Ref<Renderer> basketRenderer; ///< Its materials take "_HeatAmount".
    Ref<Camera> cam;              ///< The shot's camera, which backs away as the balloon fills.
    float camMoveAmount = 6;      ///< Units that the camera backs away as the balloon fills.

    // Bobbing. Each pair holds a value for up to half full, and one for above.
    Curve heightOffsetApplicationCurve; ///< Strength by fullness.
    Vector2 heightOffsetFactor{};       ///< Height.
    Vector2 omegaY{};                   ///< Radians a second.

    // Breaking loose
    std::vector<HookPanel> panels;
    float breakTime = 3; ///< Seconds nearly full, without a break.
    Ref<Spline> balloonFlyPath;
    float balloonFlyTime = 4;         ///< Seconds along the flight path.
    float balloonFlyAwayRotation = 1; ///< Degrees a second.

    /// 0..1.
    float GetInflation() const { return inflationTimer / inflationTime; }
    bool GetIsBreaking() const { return _isBreaking; }

private:
    void OnStart() override;
    void OnUpdate() override;

    bool IsHeated() const;
    void SetHeat(bool on);
    void UpdateBurner(bool heated);
    void Inflate();
    void Bob(float inflation);
    void Strain(float inflation);
    void Drift();
    Routine OnBreak();
    Routine FlyAway();

    Vector3 balloonHolderStartPos{}, camStartPos{};
    std::vector<Ref<Material>> basketMats;
    Sound ropeTensionAudio, flameLoopAudio;
    float rampUpTimer = 0; ///< The burner's strength, 0..1.
    float inflationTimer = 0;
    float breakTimer = 0;
    float index = 0; ///< The bob's clock, in seconds.
    bool _heatOn = false;
    bool _isBreaking = false;
};
