#pragma once

#include "core/buttons/Button.h"

#include <vector>

/// An arrow in the world that pulses, and spins when pressed.
class CameraMoveButton final : public Button {
public:
    float rotAmt = 360;     ///< Degrees by which a press turns it.
    float spinSpeed = 0;    ///< Rate at which it turns back, per second.
    float scaleSpeed = 1;   ///< Of the pulse, in radians a second.
    float scaleAmt = 0.25f; ///< Of the pulse, as a share of its size.

    void Do() override;
    void Spin();

private:
    void OnStart() override;
    void OnUpdate() override;

    Vector3 _startRot{};
    float _startScale = 1;
    float _offset = 0; ///< Seconds; keeps neighbours out of step.
};

/// Shows or hides a group of those arrows.
class CamNavButtons final : public Component {
public:
    std::vector<Ref<SceneObject>> navButtons;

    void SetNavButtons(bool state);
};
