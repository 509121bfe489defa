#pragma once

#include "platform/scene/Component.h"

/// Puts fixed, invisible walls along the left, right and near sides of what the camera beside it sees at the start.
class StayInFrustum final : public Component {
private:
    void OnStart() override;
};
