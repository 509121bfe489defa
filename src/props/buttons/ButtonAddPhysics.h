#pragma once

#include "core/buttons/Button.h"
#include "platform/physics/Rigidbody.h"

/// A world button that pushes a body, spins it, or both.
class ButtonAddPhysics final : public Button {
public:
    Ref<Rigidbody> rigid;

    bool addForce = false;
    Vector3 forceDir{};         ///< Of any length.
    float forceAmt = 0;         ///< The push's size, in the unit of `forceMode`.
    bool relativeForce = false; ///< Along the body's own axes.
    ForceMode forceMode = ForceMode::VelocityChange;

    bool addTorque = false;
    Vector3 torqueDir{};
    bool randomTorqueDir = false;
    float torqueAmt = 0; ///< Also becomes the body's top speed of spin.
    bool relativeTorque = false;
    ForceMode torqueMode = ForceMode::VelocityChange;

    void Do() override;
    void FindAttachedRigidbody();

private:
    void OnStart() override;
    Vector3 ToWorld(Vector3 direction, bool relative) const;
};
