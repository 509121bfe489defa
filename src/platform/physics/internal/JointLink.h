#pragma once

#include "platform/physics/internal/JointRows.h"

class Body;

/// The simulation's side of a `Joint`: its rest pose, and the bodies that it ties while both are simulated.
class JointLink {
public:
    explicit JointLink(Joint& joint) : joint(joint) {}

    void TakeRestPose();
    Quaternion TurnFromRest() const { return CurrentStance().turn; }

    /// Follows changes to the joint's fields and to its bodies, and wakes them for it.
    void Update();
    void Untie();
    void WakeBodies() const;

    /// Null for the world.
    Body* Other(const Body& one) const { return &one == _own ? _connected : _own; }
    bool BodiesCollide() const { return _bodiesCollide; }

    /// For this step. Only while it ties its bodies.
    btTypedConstraint& WriteRows();
    float Force() const { return _rows ? _rows->Force() : 0; }

    Joint& joint;
    int solvedStep = -1;
    int slot = -1;

private:
    void Tie(Body& own, Body* connected);
    void ConfigureConnectedAnchor();
    Quaternion ConnectedRotation() const;
    JointRows::Stance CurrentStance() const;

    Ref<Rigidbody> _restPartner; ///< The connected body when the rest pose was taken.
    Quaternion _restRotation{};  ///< Relative to it.
    Vector3 _anchor{}, _connectedAnchor{};
    JointRules _rules;

    Body* _own = nullptr;
    Body* _connected = nullptr;
    bool _bodiesCollide = false;
    std::optional<JointRows> _rows;
};
