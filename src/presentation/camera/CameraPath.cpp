/*
 * Tweens a disabled camera from a path's start camera to its end camera, blending position, field
 * of view and gaze. `OnStart` creates that camera and, if both ends have look targets, a separate
 * look point; whether this point exists decides how the gaze is steered. The times must be set
 * before `Play`, which reads them when it starts its tweens.
 */
#include "presentation/camera/CameraPath.h"

#include "platform/animation/Tween.h"
#include "platform/animation/TweenPath.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CamLookTarget.h"

// Before the level starts its first shot, which may be a path.
REGISTER_COMPONENT(CameraPath, PRIORITY(-40), FIELDS(lerpLookTarget),
                   OPERATIONS(SetTime, SetLookTime, Play, FOVUpdate));

namespace {
constexpr float SHORTEST_FLIGHT = 0.01f;
}

void CameraPath::OnStart() {
    _path = Get<TweenPath>();
    _startLook = _path->startCam->Get<CamLookTarget>();
    _endLook = _path->endCam->Get<CamLookTarget>();

    SceneObject& flyer = World::Create("pathCam", Owner());
    _pathCam = flyer.Add<Camera>();
    _pathCam->SetEnabled(false);
    flyer.Add<CamLookTarget>();

    if (!_startLook || !_endLook) {
        Log::Warning("No look target found!");
        return;
    }
    _pathLookTarget = World::Create("pathLook", Owner());
    _pathLookTarget->SetPosition(_startLook->GetTarget());
}

void CameraPath::OnUpdate() {
    // Without a look point the rotation belongs to the tween in `SwingGaze`, so it is left alone
    // here.
    if (_pathLookTarget && lerpLookTarget)
        _pathCam->Owner().LookAt(_pathLookTarget->Position());
}

void CameraPath::SetTime(float seconds) {
    _time = std::max(SHORTEST_FLIGHT, seconds);
}

void CameraPath::SetLookTime(float seconds) {
    // With a flight of 3 seconds, a request for 5 gives 3. Shortening the flight afterwards does
    // not lower this value.
    _lookTime = std::min(seconds, _time);
}

void CameraPath::FOVUpdate(float fieldOfView) {
    _pathCam->fieldOfView = fieldOfView;
}

void CameraPath::Play(bool /*backwards*/) {
    SceneObject& flyer = _pathCam->Owner();
    const SceneObject& start = *_path->startCam;
    const float startFov = start.Get<Camera>()->fieldOfView;
    const float endFov = _path->endCam->Get<Camera>()->fieldOfView;

    // Tweens left from an earlier flight would go on writing to the camera after it is put back at
    // the start.
    Tween::StopAll(flyer);
    flyer.SetPose(start.Position(), start.Rotation());
    FOVUpdate(startFov);

    const Ref<CameraPath> self = this;
    Tween::MoveAlong(flyer, _path->Points(), _time).Eased(EaseType::EaseInOutSine).Then([self] {
        // The message goes to the path's own object; `CameraManager` ends its move by its own
        // timer.
        self->Owner().Send("OnMoveComplete");
    });
    Tween::Value(flyer, startFov, endFov, _time, [self](float fieldOfView) {
        self->FOVUpdate(fieldOfView);
    }).Eased(EaseType::EaseInOutQuad);
    SwingGaze();
}

void CameraPath::SwingGaze() {
    if (!_pathLookTarget) {
        Tween::RotateTo(_pathCam->Owner(), _path->endCam->EulerAngles(), _time).Eased(EaseType::EaseInOutQuad);
        return;
    }
    CamLookTarget& focus = *_pathCam->Get<CamLookTarget>();
    focus.targetPos = _endLook->GetTarget();
    focus.apertureValue = _endLook->apertureValue;

    // The look point is a separate object, so stopping the camera's tweens in `Play` did not stop
    // this one.
    Tween::StopAll(_pathLookTarget);
    _pathLookTarget->SetPosition(_startLook->GetTarget());
    Tween::MoveTo(_pathLookTarget, focus.targetPos, _lookTime).Eased(EaseType::EaseInOutSine);
}
