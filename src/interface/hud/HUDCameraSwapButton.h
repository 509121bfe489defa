#pragma once

#include "platform/scene/Component.h"

class Camera;

/// Rises into view while the level offers another camera's view, and turns over when pressed.
class HUDCameraSwapButton final : public Component {
public:
    Ref<SceneObject> button; ///< Carries a `ButtonCameraSwap`. Give it a yaw of 1, which the turn multiplies by 180.
    Ref<SceneObject> buttonBg;
    bool available = false; ///< Offered at start.

    /// With no `goalCam`, the button keeps the one it has.
    void SetState(bool state, Ref<Camera> goalCam);
    /// Turns the button; turning it back returns the camera to the current shot.
    void Swap(Ref<Camera> goalCam);

private:
    void OnStart() override;
    void OnUpdate() override;
    Vector3 LoweredPosition() const;

    Vector3 origRot{}, turnedRot{}, goalRot{};
    Vector3 origPos{}, goalPos{}; ///< Local, so that the button stays with its corner of the screen.
    bool swapped = false;
};
