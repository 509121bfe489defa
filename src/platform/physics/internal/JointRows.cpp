/*
 * Turns a joint's rules and current stance into rows for Bullet's solver. Write rebuilds the list
 * from the angular, linear and rope rules, and Bullet then reads it through getInfo1 and getInfo2.
 * Each row asks for a velocity along one direction, within bounds on its impulse, and may be
 * softened to act as a spring.
 */
#include "platform/physics/internal/JointRows.h"

#include "platform/physics/internal/Convert.h"

namespace {

// Three linear and three angular freedoms with at most a drive and one limit each, and the rope: 6
// * 2 + 1.
constexpr int MOST_ROWS = 13;
constexpr float CORRECTION_PER_STEP = 0.5f;
constexpr float FASTEST_CORRECTION = 30;
constexpr Vector3 AXES[] = {Vec3::RIGHT, Vec3::UP, Vec3::FORWARD};

float Correction(float error) {
    // Half the error is undone in a step: 0.1 too far asks for -0.05 / STEP, unless that exceeds
    // the cap.
    return Clamp(-error * CORRECTION_PER_STEP / Time::STEP, -FASTEST_CORRECTION, FASTEST_CORRECTION);
}

/// The velocity that a limit allows, given how far past it things are: short of it, just enough to arrive.
float VelocityAtLimit(float excess) {
    return excess > 0 ? Correction(excess) : -excess / Time::STEP;
}

} // namespace

JointRows::JointRows(btRigidBody& own, btRigidBody& connected) : btTypedConstraint(D6_CONSTRAINT_TYPE, own, connected) {
    _rows.reserve(MOST_ROWS);
    setJointFeedback(&_feedback);
    // Force may be read before the first solve has filled this in.
    _feedback.m_appliedForceBodyA.setZero();
}

void JointRows::Write(const JointRules& rules, const Stance& stance) {
    _rows.clear();
    // With no rows, the joint does nothing in this step.
    if (!IsInWorld(stance.anchor) || !IsInWorld(stance.connectedAnchor))
        return;
    WriteAngular(rules, stance);
    WriteLinear(rules, stance);
    WriteRope(rules.rope, stance);
}

JointRows::Direction JointRows::Along(Vector3 axis, Vector3 ownPoint, Vector3 connectedPoint) const {
    return {axis, Cross(ownPoint - FromBullet(m_rbA.getCenterOfMassPosition()), axis),
            -Cross(connectedPoint - FromBullet(m_rbB.getCenterOfMassPosition()), axis)};
}

void JointRows::WriteLinear(const JointRules& rules, const Stance& stance) {
    for (int i = 0; i < 3; ++i) {
        const Vector3 axis = stance.frame * AXES[i];
        // Both bodies take the same point, so that the two opposite impulses share one line and
        // add no spin to the pair when the anchors have drifted apart.
        AddFreedom(Along(axis, stance.anchor, stance.anchor), rules.linear[i],
                   Dot(stance.anchor - stance.connectedAnchor, axis));
    }
}

void JointRows::WriteAngular(const JointRules& rules, const Stance& stance) {
    const Vector3 sines(stance.turn.x, stance.turn.y, stance.turn.z);
    for (int i = 0; i < 3; ++i) {
        const JointRules::Freedom& freedom = rules.angular[i];
        if (freedom.low == 0 && freedom.high == 0) {
            // Holding the quaternion's component at zero works however far the other axes have turned.
            const Vector3 axis = stance.frame * (stance.turn.w * AXES[i] + Cross(sines, AXES[i]));
            // This axis is the one along which the bodies' relative spin changes 2 * sines[i].
            // That is nearly the angle itself when small: for a turn of 0.1 it is 0.09996.
            _rows.push_back({{{}, axis, -axis}, Correction(2 * sines[i])});
        } else {
            const Vector3 axis = stance.frame * AXES[i];
            AddFreedom({{}, axis, -axis}, freedom, 2 * std::atan2(sines[i], stance.turn.w));
        }
    }
}

void JointRows::WriteRope(const JointRules::Freedom& rope, const Stance& stance) {
    const Vector3 span = stance.anchor - stance.connectedAnchor;
    const float stretch = Length(span) - Clamp(Length(span), rope.low, rope.high);
    if (stretch == 0)
        return;
    // The direction runs from the connected anchor to the own one, so a rope that is too long may
    // only pull and one that is too short only push. With bounds 1 and 3, a length of 3.5 gives a
    // stretch of 0.5, and 0.4 gives -0.6.
    Row row{Along(Normalized(span), stance.anchor, stance.connectedAnchor)};
    (stretch > 0 ? row.mostImpulse : row.leastImpulse) = 0;
    AddDrive(row, rope.drive, stretch, 0);
}

void JointRows::AddFreedom(const Direction& direction, const JointRules::Freedom& freedom, float position) {
    if (freedom.low >= freedom.high) {
        _rows.push_back({direction, Correction(position - freedom.low)});
        return;
    }
    AddDrive({direction}, freedom.drive, position - freedom.targetPosition, freedom.targetVelocity);
    // Only the nearer limit gets a row, and it can push only inwards. Between -1 and 3, position 2
    // takes the upper one, which allows 1 / STEP outwards. A side at infinity gets none.
    if (freedom.high - position < position - freedom.low)
        _rows.push_back({direction, VelocityAtLimit(position - freedom.high), -INFINITE, 0});
    else if (std::isfinite(freedom.low))
        _rows.push_back({direction, -VelocityAtLimit(freedom.low - position), 0, INFINITE});
}

/// An implicit spring, which is stable however stiff.
void JointRows::AddDrive(Row row, const JointDrive& drive, float error, float targetVelocity) {
    // Clamping keeps an infinite spring from making the division below infinity over infinity.
    const float spring = Clamp(drive.spring, 0, WORLD_LIMIT), damper = Clamp(drive.damper, 0, WORLD_LIMIT);
    const float resistance = damper + spring * Time::STEP;
    if (resistance <= 0)
        return;
    // Spring and damper are taken at the velocity after the step, which gives this target and
    // softness. Without a damper the target is -error / STEP, and a weaker spring yields more on
    // the way there.
    row.velocity = (damper * targetVelocity - spring * error) / resistance;
    row.softness = 1 / (resistance * Time::STEP);
    // Force times step is impulse. The tighter bound wins, which keeps the rope one-sided.
    row.leastImpulse = std::max(row.leastImpulse, -drive.maxForce * Time::STEP);
    row.mostImpulse = std::min(row.mostImpulse, drive.maxForce * Time::STEP);
    _rows.push_back(row);
}

void JointRows::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = static_cast<int>(_rows.size());
    info->nub = 0;
}

void JointRows::getInfo2(btConstraintInfo2* info) {
    int at = 0;
    for (const Row& row : _rows) {
        for (int i = 0; i < 3; ++i) {
            info->m_J1linearAxis[at + i] = row.direction.linear[i];
            // Negated here, unlike the connected angular part, which already carries its sign.
            info->m_J2linearAxis[at + i] = -row.direction.linear[i];
            info->m_J1angularAxis[at + i] = row.direction.ownAngular[i];
            info->m_J2angularAxis[at + i] = row.direction.connectedAngular[i];
        }
        info->m_constraintError[at] = row.velocity;
        info->cfm[at] = row.softness;
        info->m_lowerLimit[at] = row.leastImpulse;
        info->m_upperLimit[at] = row.mostImpulse;
        at += info->rowskip;
    }
}
