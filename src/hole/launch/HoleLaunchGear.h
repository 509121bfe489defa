#pragma once

#include "core/motion/SpringFloat.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class Renderer;
class Rigidbody;
class ScrollUVs;

/// The machine on the hole's rim. It slides up while there is something to launch, its lamp says whether that is
/// possible right now, its crank spins at a launch, and it shakes at a refusal.
class HoleLaunchGear final : public Component {
public:
    static constexpr float LAUNCH_GEAR_ANIM_TIME = 0.5f; ///< Seconds for a slide.

    Ref<SceneObject> holder;              ///< Slides and shakes. It is moved onto the hole, and grows with it.
    Ref<SceneObject> internalCrankHolder; ///< Within the holder; turned to face the camera.
    Ref<SceneObject> crankRotator;        ///< Kept at the hole's centre, and turned likewise.
    Ref<SceneObject> crankAttachPoint;    ///< Within the rotator.
    Ref<SceneObject> crank;               ///< Kept on the attach point.
    Ref<Rigidbody> crankRigidbody;        ///< Spins about its own up axis.
    float camRotationOffset = 0;          ///< Degrees added after facing the camera.
    float crankAttachPointOffset = 0;     ///< How far the attach point moves up its own axis, per unit of hole size.
    float crankSpinForce = 20;            ///< Radians per second.
    float _hiddenY = -5;                  ///< Local height of the holder while the gear is hidden, in units.
    Ref<ScrollUVs> scrollUVs;             ///< The rope, which runs while the crank turns.
    bool startActive = false;
    bool launchGearForVignette = false; ///< Scenery, which stays where it is put.

    Ref<Renderer> indicatorLightRenderer;
    Color canLaunchColor = Color::GREEN, cannotLaunchColor = Color::RED;
    SpringFloat colorSpring;

    float shakeTime = 0.6f; ///< Seconds.
    float shakeFreq = 1;    ///< Radians per second.
    float shakeMag = 1;     ///< Units that the gear shakes up and down at first.

    void SetLaunchGear(bool visible, bool animate);
    void SpinCrank();
    void Shake();
    void SetRopeUVAnimRate(float rate);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void SetPartsActive(bool active) const;
    void UpdateIndicator();
    void FollowHole() const;
    Routine SlideRoutine(bool visible);
    Routine ShakeRoutine();

    Vector3 _crankAttachStartPoint{};
    bool _couldLaunch = false;
    RoutineHandle _slide, _currentShake;
};
