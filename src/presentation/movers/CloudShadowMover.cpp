/*
 * Places the object each frame at its starting point plus a sway worked out from the time, with
 * phases that are randomised at the start.
 */
#include "presentation/movers/CloudShadowMover.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(CloudShadowMover, FIELDS(dist, speed, intensity));

void CloudShadowMover::OnStart() {
    _origPos = Vector2(Owner().LocalPosition());
    _sway.RandomizePhases();
}

void CloudShadowMover::OnUpdate() {
    const Vector2 place = _origPos + _sway.At(Time::Now() * speed * intensity) * dist * intensity;
    Owner().SetLocalPosition({place.x, Owner().LocalPosition().y, place.y});
}
