#pragma once

#include "platform/scene/Component.h"

class Renderer;
class Spline;

/// A lamp that sweeps the ground, swings round to a startled snake, and follows it until it has gone down the hole.
class Searchlight final : public Component {
public:
    enum class State { Off, Scanning, Following, Alerting };

    static constexpr const char* KEY_CONE_BRIGHTNESS = "_Brightness";

    State currentState = State::Off;
    Ref<SceneObject> followTransform;
    Vector3 currentTarget{};         ///< Where it is steering to, in world space.
    Vector3 currentCursorPosition{}; ///< Where it points: this trails the target.

    Ref<SceneObject> bodyRotator; ///< Pans.
    Ref<SceneObject> bodyLight;   ///< Below the body; tilts, and shines along +z.
    Ref<SceneObject> lightCone;   ///< Carries the beam's renderer.

    float followSpeed = 6;         ///< A rate per second.
    float followingNoiseSpeed = 2; ///< How fast its aim wanders while it follows; it scales the noise's clock.
    float followingNoiseScale = 2; ///< Units that its aim wanders, across, while it follows.

    Ref<Spline> scanningSpline;
    float scanningSpeed = 2;      ///< Sweeps a second.
    float scanningNoiseSpeed = 2; ///< Likewise while it scans.
    float scanningNoiseScale = 2; ///< Likewise while it scans.
    float currentScanT = 0;       ///< 0..1 along the spline.

    /// With nothing to follow, it goes back to whatever it followed before.
    void OnAlert(Vector3 alertPosition, Ref<SceneObject> followThisTransform);
    /// Puts it out for good.
    void SetDisabled();
    void SetState(State newState);
    void SetConeBrightness(float brightness);
    void EaseConeBrightness(float targetBrightness, float time);

private:
    void OnStart() override;
    void OnUpdate() override;

    void Follow();
    void Scan();
    void SteerTo(Vector3 target);
    void AimAt(Vector3 point);
    Routine AlertRoutine(Vector3 alertPosition);
    Renderer& Cone() const;

    bool _disabled = false;
    RoutineHandle _brightnessEase;
    RoutineHandle _alert;
};
