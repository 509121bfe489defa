#pragma once

#include "platform/scene/Component.h"

#include <vector>

class Camera;
class Spline;

/// One framing of a `ScooterCamera`, for the stretch of its spline up to `maxT`.
struct ScooterCameraLookPoint {
    Ref<Camera> cam; ///< A disabled camera placed as the framing.
    float maxT = 0;  ///< The highest parameter of the spline where it applies.
};

/// A camera that rides a spline, keeping beside a focus, and eases towards the framing for that stretch of the spline.
class ScooterCamera final : public Component {
public:
    Ref<Spline> cameraSpline;
    Ref<SceneObject> focusPoint;
    std::vector<ScooterCameraLookPoint> lookPoints; ///< By rising `maxT`.
    float lookSnapTime = 4;                         ///< The rate of the ease.
    Ref<SceneObject> holder;                        ///< Made at the start; the camera rides it.
    Ref<Camera> cam;                                ///< By default, this object's.
    bool debugMode = false;                         ///< A developer holds the parameter; inert in a shipping build.
    float splineParam = 0; ///< Where on `cameraSpline` it is, 0..1; followed from `focusPoint` unless debugging.

    void GetCurrentLookPoint(float param) const;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
};
