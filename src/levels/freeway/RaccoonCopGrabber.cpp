/*
 * Swings a cop onto a grab point, joints it to the body there and tells the mini-boss. `OnUpdate`
 * arms the grab once the cop has sunk below height 0; `TryGrab` uses that up and starts
 * `GrabRoutine`. `isGrabbing` is not cleared in this code, so a cop that has begun its grab is
 * neither armed again nor accepted twice.
 */
#include "levels/freeway/RaccoonCopGrabber.h"

#include "core/motion/VrinEasing.h"
#include "creatures/Stunnable.h"
#include "levels/freeway/QuadcopterBigBoy.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(RaccoonCopGrabber, FIELDS(canGrab, isGrabbing, _joint), OPERATIONS(CanGrab));

namespace {
constexpr const char* SFX_GRAB = "Frog Tongue";
constexpr const char* GRAB_ANIMATION = "LookingInHole";
constexpr float GRAB_STUN_TIME = 1; ///< Seconds.
} // namespace

void RaccoonCopGrabber::OnUpdate() {
    if (!canGrab && !isGrabbing && Owner().Position().y < 0)
        canGrab = true; // It has been down the hole.
}

bool RaccoonCopGrabber::TryGrab(Ref<Rigidbody> rigidbodyToGrab, Ref<SceneObject> grabPoint) {
    if (isGrabbing || !canGrab)
        return false;
    // Both flags change before the routine starts, so a second call during the swing is refused.
    canGrab = false;
    isGrabbing = true;
    StartRoutine(GrabRoutine(rigidbodyToGrab, grabPoint));
    return true;
}

Routine RaccoonCopGrabber::GrabRoutine(Ref<Rigidbody> rigidbodyToGrab, Ref<SceneObject> grabPoint) {
    if (const Ref<Stunnable> stunnable = Get<Stunnable>()) {
        stunnable->_type = Stunnable::Type::Timer;
        stunnable->stunTime = GRAB_STUN_TIME;
    }
    Audio::PlayAt(SFX_GRAB, Owner().Position());
    if (const Ref<Animator> animator = Owner().GetInChildren<Animator>())
        animator->Play(GRAB_ANIMATION);
    VrinEasing::EasePositionTo(Owner(), grabPoint->Position(), GRAB_TIME, EaseType::EaseOutBack);
    // Each `Slerp` starts from the rotation already reached, so the turn runs ahead of the plain
    // ease.
    for (float elapsed = 0; elapsed < GRAB_TIME; co_await NextFrame()) {
        elapsed += Time::Delta();
        Owner().SetRotation(
            Slerp(Owner().Rotation(), grabPoint->Rotation(), VrinEasing::EaseOutExpo(0, 1, elapsed / GRAB_TIME)));
    }
    // The exact pose must be set before the joint is connected, because a fixed joint holds
    // whatever offset it finds.
    Owner().SetPose(grabPoint->Position(), grabPoint->Rotation());
    _joint = Owner().Add<FixedJoint>();
    _joint->Connect(rigidbodyToGrab);
    Log::Info("Grabbed");
    if (const Ref<QuadcopterBigBoy> miniBoss = World::Find<QuadcopterBigBoy>())
        miniBoss->OnCopGrabbed();
}
