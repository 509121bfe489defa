#pragma once

#include "platform/scene/Component.h"

/// Every few seconds, sets its object upright and facing a fixed way again.
class StayStanding final : public Component {
public:
    bool stayStanding = true;
    Vector3 lookPoint{5, 0, 2}; ///< From the object, along the world's axes.

    void NewDirection() const;

private:
    void OnStart() override;
};
