/*
 * Each frame the handle's distance from the hole picks a state, and the state picks the spring's
 * greatest length. A disabled cord skips that choice, so it stays as it is until SetState is
 * called from elsewhere.
 */
#include "props/cords/Drawstring.h"

#include "core/RM.h"
#include "platform/physics/joints/SpringJoint.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Drawstring,
                   FIELDS(handle, handleAttachPoint, spring, state, idleMaxY, disabledMaxY, activeMaxY,
                          holeActivateRadius),
                   OPERATIONS(SetState, SetDisabledMaxY, SetIdleMaxY));

void Drawstring::OnStart() {
    spring->anchor = Vec3::ZERO;
    SetState(state);
}

void Drawstring::OnUpdate() {
    if (state == DrawstringState::Disabled)
        return;
    const bool inReach = Distance(handle->Position(), RM::holePos) < holeActivateRadius;
    SetState(inReach ? DrawstringState::Active : DrawstringState::Idle);
}

void Drawstring::SetState(DrawstringState newState) {
    state = newState;
    spring->maxDistance = state == DrawstringState::Active     ? activeMaxY
                          : state == DrawstringState::Disabled ? disabledMaxY
                                                               : idleMaxY;
}

void Drawstring::SetDisabledMaxY(float length) {
    disabledMaxY = length;
    // OnUpdate does nothing for a disabled cord, so without this the spring would keep the old
    // length.
    if (state == DrawstringState::Disabled)
        SetState(state);
}

void Drawstring::SetIdleMaxY(float length) {
    idleMaxY = length;
    if (state == DrawstringState::Idle)
        SetState(state);
}

bool Drawstring::IsPulled() const {
    // The threshold is world height 0: an active cord with its handle at y = -0.1 is pulled, and
    // at exactly 0 it is not.
    return state == DrawstringState::Active && handle->Position().y < 0;
}

Vector3 Drawstring::GetRopeAttachPoint() const {
    return (handleAttachPoint ? handleAttachPoint : handle)->Position();
}
