#pragma once

#include "platform/scene/Component.h"

class CamLookTarget;
class Camera;
class TweenPath;

/// Flies a marker camera along the `TweenPath` beside it, from that path's start camera to its end camera, while its
/// gaze swings from the one's look point to the other's. A path shot has the main camera chase it.
class CameraPath final : public Component {
public:
    bool lerpLookTarget = true; ///< The flying camera keeps facing the moving look point.

    Ref<Camera> GetCamera() const { return _pathCam; }
    /// Seconds of flight.
    void SetTime(float seconds);
    /// Seconds until the gaze arrives. It is capped by the flight's time, so set that first.
    void SetLookTime(float seconds);
    /// From the start, even in mid-flight. It never flies backwards.
    void Play(bool backwards);
    void FOVUpdate(float fieldOfView);

private:
    void OnStart() override;
    void OnUpdate() override;

    void SwingGaze();

    float _time = 3;
    float _lookTime = 3;
    Ref<TweenPath> _path;
    Ref<Camera> _pathCam;
    Ref<SceneObject> _pathLookTarget;
    Ref<CamLookTarget> _startLook, _endLook;
};
