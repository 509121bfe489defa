#pragma once

#include "platform/scene/Component.h"

/// The remote of a drone that the player flies. While it shows, the gamepad's stick is not a cursor.
class NuvQuadcopterController final : public Component {
public:
    bool uiActive = false;

    bool GetUIActive() const { return uiActive; }

private:
    void OnStart() override;
};
