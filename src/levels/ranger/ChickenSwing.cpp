/*
 * Detects a swing going over the top from its hinge angle, then raises an alarm, makes the chicken
 * leap, and removes the hinge and ropes. CheckForFlip must first see the swing hanging low before
 * a flip can count. `_complete` ends the checks, so the destroyed hinge is not read again.
 */
#include "levels/ranger/ChickenSwing.h"

#include "levels/ranger/ChickenJumper.h"
#include "levels/ranger/RangerRadio.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(ChickenSwing, FIELDS(swing, _hingeResetRange, _hingeFlipRange, jumper, ropes),
                   OPERATIONS(OnComplete));

void ChickenSwing::OnStart() {
    _hinge = swing->Get<HingeJoint>();
}

void ChickenSwing::OnUpdate() {
    if (!_complete)
        CheckForFlip();
}

void ChickenSwing::CheckForFlip() {
    const float angle = _hinge->Angle();
    // A fast swing crosses the few degrees at the top between two frames, and shows only as its angle wrapping round.
    const bool wrapped = std::abs(angle - std::exchange(_lastAngle, angle)) > 180;
    if (!_canRegisterFlip) {
        _canRegisterFlip = angle > _hingeResetRange.x && angle < _hingeResetRange.y;
    } else if (wrapped || angle < _hingeFlipRange.x || angle > _hingeFlipRange.y) {
        Log::Info("Flipped!");
        _canRegisterFlip = false;
        OnComplete();
    }
}

void ChickenSwing::OnComplete() {
    if (std::exchange(_complete, true))
        return;
    World::Find<RangerRadio>()->OnDangerEvent(1);
    jumper->TryJump();
    _hinge->DestroyComponent();
    for (const Ref<SceneObject> rope : ropes)
        rope->SetActive(false);
}
