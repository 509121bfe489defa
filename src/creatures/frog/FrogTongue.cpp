/*
 * Draws the tongue as a two-point line from its root to a sprung end. Each frame the spring chases
 * the tip, and the line and the tip's graphic both take the resulting point, so they stay joined.
 */
#include "creatures/frog/FrogTongue.h"

#include "platform/render/renderers/LineRenderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(FrogTongue, FIELDS(tongueTip, tongueTipGraphic, tongueSource, c1, c2, tongueMat, tipSpring));

void FrogTongue::OnStart() {
    constexpr float WIDTH = 0.1f;
    _lineRenderer = Owner().Add<LineRenderer>();
    _lineRenderer->SetMaterial(tongueMat);
    _lineRenderer->SetWidth(WIDTH);
    _lineRenderer->startColor = c1;
    _lineRenderer->endColor = c2;
}

void FrogTongue::OnUpdate() {
    const Vector3 source = tongueSource->Position();
    tipSpring.TargetValue = tongueTip->Position();
    tipSpring.Update();
    // A tip exactly at the root collapses the line to a point, whatever swing the spring still
    // has.
    const Vector3 end = tipSpring.TargetValue == source ? source : tipSpring.CurrentPos;
    _lineRenderer->positions = {source, end};
    tongueTipGraphic->SetPosition(end);
}
