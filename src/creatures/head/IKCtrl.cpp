/*
 * Fills in the animator's goals whenever it raises `onGoalPass`, not in a frame callback of its
 * own. The hands go straight to their objects with a weight of 0 or 1, while the look can be eased
 * through `_lastLookPos`, which lasts from pass to pass.
 */
#include "creatures/head/IKCtrl.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(IKCtrl, FIELDS(ikActive, leftHandActive, rightHandActive, rightHandObj, leftHandObj, headLookAt,
                                  easeLookAt, easeLookAtSpeed));

namespace {

constexpr Vector3 LOOK_OFFSET{0, 0.5f, 0};

void SetHandGoal(AnimatorGoal& goal, Ref<SceneObject> object, bool reaching) {
    // Set before the early return, so that a hand which stops reaching lets go of its last goal.
    goal.positionWeight = goal.rotationWeight = reaching ? 1 : 0;
    if (!reaching || !object)
        return;
    goal.position = object->Position();
    goal.rotation = object->Rotation();
}

} // namespace

void IKCtrl::OnStart() {
    // Without this, the first eased look would sweep in from the world's origin.
    if (headLookAt)
        _lastLookPos = headLookAt->Position();
    if (const Ref<Animator> animator = Get<Animator>())
        animator->onGoalPass.Subscribe(*this, [this, animator] { SetGoals(*animator); });
}

void IKCtrl::SetGoals(Animator& animator) {
    if (!IsEnabled())
        return;
    if (rightHandActive)
        SetHandGoal(animator.rightHandGoal, rightHandObj, ikActive);
    if (leftHandActive)
        SetHandGoal(animator.leftHandGoal, leftHandObj, ikActive);
    animator.lookGoal.positionWeight = 1;
    if (!ikActive || !headLookAt)
        return;
    const Vector3 point = headLookAt->Position() + LOOK_OFFSET;
    _lastLookPos = easeLookAt ? Lerp(_lastLookPos, point, easeLookAtSpeed * Time::Delta()) : point;
    animator.lookGoal.position = _lastLookPos;
}
