#pragma once

#include "platform/scene/Component.h"

/// Swallowables inside this trigger are not swallowed, however deep they fall.
class DontCollectTrigger final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other, ExitCause cause) override;
};
