#include "presentation/cameraMotion/ShakyCam.h"

#include "platform/math/Random.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ShakyCam, FIELDS(dist, intensity, _speed, speed, useUnscaledTime));

void ShakyCam::OnStart() {
    constexpr float LATEST_START = 999;
    _origPos = Vector2(Owner().LocalPosition());
    _sway.RandomizePhases();
    _randomTime = Random::Range(0, LATEST_START);
}

void ShakyCam::OnUpdate() {
    const Vector2 offset = _sway.At((GetTime() + _randomTime) * _speed * speed) * dist * intensity;
    Owner().SetLocalPosition({_origPos + offset, Owner().LocalPosition().z});
}
