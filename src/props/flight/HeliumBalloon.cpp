/*
 * Pushes the balloon up and about on each physics step, and redraws its string in each late update
 * for as long as the joint holds.
 */
#include "props/flight/HeliumBalloon.h"

#include "core/util/Utils.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/SpringJoint.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HeliumBalloon, FIELDS(gravityForce, windForce, windSpeed, _seed, stringWidth), OPERATIONS(Break));

void HeliumBalloon::OnStart() {
    _s = Get<SpringJoint>();
    _s->maxDistance = Distance(_s->WorldAnchor(), _s->WorldConnectedAnchor());
    _l = Owner().GetOrAdd<LineRenderer>();
    _l->SetWidth(stringWidth);
}

void HeliumBalloon::OnPhysicsStep() {
    const Vector3 wind = Utils::GetPerlinNoiseVector3(windSpeed * Time::Now(), _seed) * windForce;
    // As an acceleration, this moves balloons of different mass alike.
    Get<Rigidbody>()->AddForce(Vec3::UP * gravityForce + wind, ForceMode::Acceleration);
}

void HeliumBalloon::OnLateUpdate() {
    if (!_s)
        Break(); // It may have been pulled past its break force.
    else if (_l)
        _l->positions = {TransformPoint(Owner().DrawMatrix(), _s->anchor), _s->WorldConnectedAnchor()};
}

void HeliumBalloon::Break() {
    // Both references are cleared as their components go, so the calls that `OnLateUpdate` makes
    // in later frames find nothing to do.
    if (_s)
        std::exchange(_s, nullptr)->DestroyComponent();
    if (_l)
        std::exchange(_l, nullptr)->DestroyComponent();
}
