#pragma once

#include "platform/scene/Component.h"

class HingeJoint;

/// A habitat whose floor hangs on a hinge. Swung far enough, the hinge gives and the floor drops away.
class BunnyHabitat final : public Component {
public:
    Ref<HingeJoint> floorHingeJoint;
    float floorHingeJointMaxRotBeforeBreak = 45; ///< Degrees; only beyond it.
    float foorHingeBreakDownForce = 3;           ///< An impulse.
    EventList onHingeBreak;                      ///< When the floor gives: the animals are out.

    bool GetHingeBroken() const { return _hingeBroken; }

private:
    bool _hingeBroken = false;

    void OnUpdate() override;
};
