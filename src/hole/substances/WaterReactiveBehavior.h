#pragma once

#include "platform/scene/Component.h"

/// The base of props that a jet of water sets off.
class WaterReactiveBehavior : public Component {
public:
    bool hasBeenHitByWater = false;

    /// Every physics step in a jet.
    virtual void BlastStay() {}
    /// Once, before the first `BlastStay`.
    virtual void InitialBlast() {}

    void OnTriggerStay(Collider& other) override;
};
