#pragma once

#include "platform/scene/Component.h"

/// An upright billboard: it turns about the vertical axis to face the camera.
class HoleSilhouette final : public Component {
private:
    void OnUpdate() override;
};
