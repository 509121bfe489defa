/*
 * Turns a crane arm after the hole and draws its cable each frame. OnUpdate picks a target
 * rotation a little ahead of the arm and eases the arm towards it. Out of range the last target
 * stays, so the arm settles there.
 */
#include "props/motion/WreckingBall.h"

#include "core/RM.h"
#include "platform/physics/joints/Joint.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/scene/Register.h"
#include "props/PropUnits.h"

REGISTER_COMPONENT(WreckingBall, FIELDS(vehicle, craneArm, ball, ballJoint, turnSpeed, lineMat));

namespace {
constexpr float RANGE = 8; ///< Ahead of the vehicle or behind it, however far to the side.
constexpr float EASE_RATE = 2;
constexpr float CABLE_TOP_WIDTH = 0.15f, CABLE_BOTTOM_WIDTH = 0.225f;
} // namespace

void WreckingBall::OnStart() {
    targetRot = craneArm->Rotation();
    line = Owner().Add<LineRenderer>();
    line->SetMaterial(lineMat);
    line->startWidth = CABLE_TOP_WIDTH;
    line->endWidth = CABLE_BOTTOM_WIDTH;
}

void WreckingBall::OnUpdate() {
    const Vector3 toHole = RM::holePos - vehicle->Position();
    if (std::abs(Dot(toHole, vehicle->Forward())) < RANGE) {
        // Counted from where the arm points now, so this lead caps the speed: at 2 degrees, easing
        // at a rate of 2 turns it about 4 degrees a second.
        const float lead = turnSpeed * RAD_TO_DEG / TUNED_FRAME_RATE;
        targetRot = LookRotation(RotateTowards(craneArm->Forward(), toHole, lead, 0));
    }
    craneArm->SetRotation(Slerp(craneArm->Rotation(), targetRot, EASE_RATE * Time::Delta()));

    line->SetEnabled(ballJoint && ball);
    if (line->IsEnabled())
        line->positions = {ballJoint->WorldAnchor(), ball->DrawPosition()};
}
