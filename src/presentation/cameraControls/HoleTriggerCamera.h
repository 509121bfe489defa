#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ButtonToCam;
class TeleportHole;

/// A trigger that plays a shot when the hole drives into it, or is in it when the camera comes to rest.
class HoleTriggerCamera final : public Component {
public:
    Ref<ButtonToCam> buttonToCam;
    std::vector<Ref<ButtonToCam>> triggerableFromCameras; ///< It works only on these shots.
    Ref<TeleportHole> overrideTeleportHole;               ///< Replaces the shot's own teleport.
    EventList triggerEnterEvent;
    bool onlyOnce = false;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    bool IsCameraReady() const;

    bool _used = false;
};
