#pragma once

#include "core/buttons/Button.h"

class Camera;

/// The button that toggles the HUD's camera swap.
class ButtonCameraSwap final : public Button {
public:
    Ref<Camera> goalCam;

    void Do() override { CameraSwap(); }
    void FinishHold() { Do(); }
    void CameraSwap();
    /// Makes every swap button of the scene touchable again.
    void SwitchColliderOff();

private:
    void OnUpdate() override;
};
