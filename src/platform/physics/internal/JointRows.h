#pragma once

#include "platform/physics/internal/JointRules.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

/// A joint as Bullet's solver sees it: one row for each lock, limit and drive, written afresh for every step.
class JointRows final : public btTypedConstraint {
public:
    /// How the two sides of a joint stand, in the world.
    struct Stance {
        Vector3 anchor{}, connectedAnchor{};
        Quaternion frame{}; ///< The joint's axes, as the connected side holds them.
        Quaternion turn{};  ///< Of the own side, in that frame, with w not negative.
    };

    JointRows(btRigidBody& own, btRigidBody& connected);

    void Write(const JointRules& rules, const Stance& stance);
    /// How hard it pulled in the step just solved.
    float Force() const { return _feedback.m_appliedForceBodyA.length(); }

private:
    /// How each body's motion changes the quantity that a row holds.
    struct Direction {
        Vector3 linear{}, ownAngular{}, connectedAngular{};
    };
    struct Row {
        Direction direction;
        float velocity = 0;
        float leastImpulse = -INFINITE, mostImpulse = INFINITE;
        float softness = 0; ///< Velocity given up per unit of impulse.
    };

    Direction Along(Vector3 axis, Vector3 ownPoint, Vector3 connectedPoint) const;
    void WriteLinear(const JointRules& rules, const Stance& stance);
    void WriteAngular(const JointRules& rules, const Stance& stance);
    void WriteRope(const JointRules::Freedom& rope, const Stance& stance);
    void AddFreedom(const Direction& direction, const JointRules::Freedom& freedom, float position);
    void AddDrive(Row row, const JointDrive& drive, float error, float targetVelocity);

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

    std::vector<Row> _rows;
    btJointFeedback _feedback;
};
