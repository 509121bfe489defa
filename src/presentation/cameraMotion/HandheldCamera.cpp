#include "presentation/cameraMotion/HandheldCamera.h"

#include "core/RM.h"
#include "platform/math/Noise.h"
#include "platform/math/Random.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HandheldCamera, FIELDS(shakeAmount, shakeSpeed, shakeLerp, trackingObject, trackHole, trackingSpeed,
                                          useUnscaledDeltaTime));

float HandheldCamera::GetTime() const {
    return useUnscaledDeltaTime ? Time::UnscaledNow() : Time::Now();
}

float HandheldCamera::GetDeltaTime() const {
    return useUnscaledDeltaTime ? Time::UnscaledDelta() : Time::Delta();
}

void HandheldCamera::OnStart() {
    _targetPosition = Owner().LocalPosition();
    _shakeSeed = Random::Value();
    if (trackingObject)
        _currentTrackingPoint = trackingObject->Position();
}

void HandheldCamera::OnUpdate() {
    if (trackingObject || trackHole)
        Track();
    Wobble();
}

void HandheldCamera::Track() {
    const Vector3 target = trackingObject ? trackingObject->DrawPosition() : RM::holePos + Vec3::UP;
    _currentTrackingPoint = Lerp(_currentTrackingPoint, target, trackingSpeed * GetDeltaTime());
    Owner().LookAt(_currentTrackingPoint);
}

void HandheldCamera::Wobble() {
    constexpr float SECONDS_PER_SEED = 5;
    const float along = (GetTime() + _shakeSeed * SECONDS_PER_SEED) * shakeSpeed;
    const auto sway = [&](float row) { return 0.5f - PerlinNoise(along, _shakeSeed + row); };
    const Vector3 offset = Vector3(sway(0.2f), sway(0.4f), sway(0.8f)) * shakeAmount;
    Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), _targetPosition + offset, shakeLerp * GetDeltaTime()));
}
