/*
 * Steers a searchlight through four states. Scanning follows a spline and Following tracks a scene
 * object, both run from OnUpdate through SteerTo, while Alerting is driven by a routine that
 * swings to a point, holds, and then switches to Following. SetState also eases the cone to the
 * brightness of the new state. SetDisabled turns the light off and makes OnAlert ignore later
 * calls.
 */
#include "levels/ranger/Searchlight.h"

#include "core/motion/VrinEasing.h"
#include "platform/geometry/Spline.h"
#include "platform/math/Noise.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Searchlight,
                   FIELDS(currentState, followTransform, currentTarget, currentCursorPosition, bodyRotator, bodyLight,
                          lightCone, followSpeed, followingNoiseSpeed, followingNoiseScale, scanningSpline,
                          scanningSpeed, scanningNoiseSpeed, scanningNoiseScale, currentScanT),
                   OPERATIONS(SetDisabled, SetState, SetConeBrightness));

namespace {

constexpr float BRIGHTNESS_SECONDS = 1, SWING_SECONDS = 0.9f, HOLD_SECONDS = 1.8f;
constexpr float LOST_Y_POS = -1; ///< What is this deep has gone down the hole.

float BrightnessOf(Searchlight::State state) {
    switch (state) {
    case Searchlight::State::Off: return 0;
    case Searchlight::State::Scanning: return 0.25f;
    case Searchlight::State::Following: return 1;
    case Searchlight::State::Alerting: return 1.5f;
    }
    return 0;
}

Vector3 Wobble(float speed, float scale) {
    const float time = Time::Now() * speed;
    // Perlin noise lies at about 0 to 1, so taking off 0.5 centres it: a scale of 2 strays about 1
    // unit each way. Each axis reads its own line of the noise, so the two do not move in step.
    return Vector3(PerlinNoise(time, 0) - 0.5f, 0, PerlinNoise(0, time) - 0.5f) * scale;
}

} // namespace

void Searchlight::OnStart() {
    // Gives the property block a value first, because the ease started by SetState reads its
    // starting brightness from there.
    SetConeBrightness(BrightnessOf(State::Scanning));
    SetState(currentState);
}

void Searchlight::OnUpdate() {
    if (currentState == State::Following)
        Follow();
    else if (currentState == State::Scanning)
        Scan();
}

void Searchlight::OnAlert(Vector3 alertPosition, Ref<SceneObject> followThisTransform) {
    if (_disabled)
        return;
    Log::Info("Alert! ({:.1f}, {:.1f}, {:.1f})", alertPosition.x, alertPosition.y, alertPosition.z);
    SetState(State::Alerting);
    // An alert without an object keeps the one followed before, if there is one.
    if (followThisTransform)
        followTransform = followThisTransform;
    // An earlier alert must end here, or both routines would aim the light and the older one would
    // switch to Following too soon.
    _alert.Stop();
    _alert = StartRoutine(AlertRoutine(alertPosition));
}

Routine Searchlight::AlertRoutine(Vector3 alertPosition) {
    for (float time = 0; time <= SWING_SECONDS;) {
        time += Time::Delta();
        // `currentTarget` stays put during the swing, as Follow and Scan do not run while
        // Alerting, so it serves as a fixed starting point.
        currentCursorPosition = Lerp(currentTarget, alertPosition, VrinEasing::EaseOutExpo(0, 1, time / SWING_SECONDS));
        AimAt(currentCursorPosition);
        co_await NextFrame();
    }
    co_await Seconds(HOLD_SECONDS);
    SetState(State::Following);
}

void Searchlight::SetDisabled() {
    // Stopped first, as an alert left running would set the state back to Following after its
    // hold.
    _alert.Stop();
    SetState(State::Off);
    _disabled = true;
}

void Searchlight::SetState(State newState) {
    currentState = newState;
    if (newState == State::Alerting)
        SetConeBrightness(0);
    EaseConeBrightness(BrightnessOf(newState), BRIGHTNESS_SECONDS);
}

void Searchlight::SetConeBrightness(float brightness) {
    Cone().PropertyBlock().SetFloat(KEY_CONE_BRIGHTNESS, brightness);
}

void Searchlight::EaseConeBrightness(float targetBrightness, float time) {
    _brightnessEase.Stop();
    _brightnessEase =
        VrinEasing::RunEase(*this, Cone().PropertyBlock().GetFloat(KEY_CONE_BRIGHTNESS), targetBrightness, time,
                            EaseType::EaseOutExpo, [this](float brightness) { SetConeBrightness(brightness); });
}

void Searchlight::Follow() {
    if (followTransform && followTransform->Position().y > LOST_Y_POS) {
        SteerTo(followTransform->Position());
        return;
    }
    // With no object, or one that has sunk to the limit, the light goes back to scanning. An alert
    // that never had an object to follow ends this way too, one update after its hold.
    followTransform = nullptr;
    SetState(State::Scanning);
    SteerTo(currentTarget);
}

void Searchlight::Scan() {
    // SteerTo adds its own wobble, so a scanning light carries both noises.
    SteerTo(scanningSpline->PositionAt(currentScanT) + Wobble(scanningNoiseSpeed, scanningNoiseScale));
    currentScanT += scanningSpeed * Time::Delta();
    if (currentScanT > 1)
        currentScanT = 0;
}

void Searchlight::SteerTo(Vector3 target) {
    currentTarget = target + Wobble(followingNoiseSpeed, followingNoiseScale);
    currentCursorPosition = Lerp(currentCursorPosition, currentTarget, followSpeed * Time::Delta());
    AimAt(currentCursorPosition);
}

void Searchlight::AimAt(Vector3 point) {
    bodyRotator->LookAt(point);
    // The angles are read after LookAt and before they are overwritten. The pitch is then taken
    // off the body and given to the light, so the body does not tilt up or down.
    const Vector3 angles = bodyRotator->LocalEulerAngles();
    bodyRotator->SetLocalEulerAngles({0, angles.y, angles.z});
    bodyLight->SetLocalEulerAngles({angles.x, 0, 0});
}

Renderer& Searchlight::Cone() const {
    return *lightCone->Get<Renderer>();
}
