#pragma once

#include "platform/scene/Component.h"

class Camera;

/// A panel that slides down from the top and films one object where it is.
class HoleContentsUI final : public Component {
public:
    Ref<SceneObject> holder;
    Ref<Camera> renderCam;           ///< Orthographic.
    Ref<SceneObject> testNextObject; ///< Shown by the developer key N.
    float _camZoffset = 10;          ///< Units from the camera to the middle of the object.

    void SetShowing(bool showing);
    bool GetIsShowing() const { return _isShowing; }
    void SetNewHoleObject(Ref<SceneObject> newHoleObj, bool goingIn);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<SceneObject> holeObj;
    RoutineHandle holderEase;
    Vector3 _holderStartPos{};
    bool _isShowing = false;
};
