#pragma once

#include "interface/effects/NuvOverlayManager.h"

/// Lets a scene set or clear one overlay.
class NuvOverlayTrigger final : public Component {
public:
    NuvOverlayManager::OverlayType overlayType = NuvOverlayManager::OverlayType::None;
    float setTime = 0;   ///< Seconds.
    float clearTime = 0; ///< Seconds.
    bool setOnStart = false;

    void SetOverlay() { ChangeTo(1, setTime); }
    void ClearOverlay() { ChangeTo(0, clearTime); }

private:
    void OnStart() override;
    void ChangeTo(float amount, float time);
};
