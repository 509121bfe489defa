/*
 * Carries a camera along a spline by moving a holder it is parented to, while the camera itself
 * eases towards the framing for that stretch. Each physics step finds the spline parameter nearest
 * the focus, picks the framing from it, then moves the holder.
 */
#include "levels/freeway/ScooterCamera.h"

#include "core/debug/DebugControls.h"
#include "core/util/Utils.h"
#include "platform/geometry/Spline.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_RECORD(ScooterCameraLookPoint, FIELDS(cam, maxT));
REGISTER_COMPONENT(ScooterCamera,
                   FIELDS(cameraSpline, focusPoint, lookPoints, lookSnapTime, holder, cam, debugMode, splineParam),
                   OPERATIONS(GetCurrentLookPoint));

void ScooterCamera::OnStart() {
    if (!cam)
        cam = Get<Camera>();
    const float start = cameraSpline->ClosestParameter(focusPoint->Position());
    holder = World::Create("ScooterCameraHolder");
    // The holder's orientation is set only here; later steps change its position alone.
    holder->SetPose(cameraSpline->PositionAt(start), cameraSpline->OrientationAt(start));
    Owner().SetParent(holder);
}

void ScooterCamera::OnPhysicsStep() {
    if (!debugMode || !DebugControls::IsOn())
        splineParam = cameraSpline->ClosestParameter(focusPoint->Position());
    GetCurrentLookPoint(splineParam);
    holder->SetPosition(cameraSpline->PositionAt(splineParam));
}

void ScooterCamera::GetCurrentLookPoint(float param) const {
    // The first match wins, hence the rising order: with `maxT` at 0.3, 0.7 and 1, a parameter of
    // 0.5 takes the second. Past the last one, no ease is made.
    const auto target =
        std::ranges::find_if(lookPoints, [&](const ScooterCameraLookPoint& point) { return point.maxT >= param; });
    if (target == lookPoints.end())
        return;
    if (!target->cam) {
        Log::Error("{}: a look point has no camera", Owner().Path());
        return;
    }
    Utils::EaseCam(cam, target->cam, lookSnapTime);
}
