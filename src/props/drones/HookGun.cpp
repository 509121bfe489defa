/*
 * Runs the gun as a cycle: Aim brings the hook home and welds it on, Shoot launches it, and Reel
 * shortens the spring until the hook is near, then returns to Aim. Each of these routines ends by
 * choosing the next state itself, while Break comes in from outside through OnBreak. The spring's
 * maxDistance is the rope's length, which Shoot sets and Reel winds down.
 */
#include "props/drones/HookGun.h"

#include "core/motion/VrinEasing.h"
#include "core/util/Utils.h"
#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/physics/joints/SpringJoint.h"
#include "platform/scene/Register.h"
#include "presentation/effects/SimpleRope.h"

REGISTER_COMPONENT(HookGun, FIELDS(spring, hook, hookAttachPosition, currentShotTarget, shotParticles, rope),
                   OPERATIONS(Init, SetStunned, OnBreak, Aim_Enter, Shoot_Enter, Reel_Enter, Break_Enter));

namespace {
constexpr const char* HOOK_RESET_SOUND = "Tick";
constexpr const char* SHOOT_SOUND = "Metal Break";
constexpr float HOOK_RESET_TIME = 0.35f, AIM_TIME = 2;
constexpr float SHOOT_FLYTIME = 0.4f, SHOOT_DELAY_AFTER = 2;
constexpr float REEL_TIME = 4, REEL_END_DISTANCE = 1.75f;
} // namespace

void HookGun::OnStart() {
    // The hook becomes the gun's sibling, so the gun's own movement does not carry it along in
    // flight.
    hook->Owner().SetParent(Owner().Parent());
}

Routine HookGun::Aim_Enter() {
    co_await PullHookHome();
    Audio::Play(HOOK_RESET_SOUND);
    hookJoint = Owner().Add<FixedJoint>();
    hookJoint->Connect(hook->GetRigidbody());

    // The stun is tested before the aiming delay, so one that begins during that delay does not
    // hold back this shot.
    while (_stunned)
        co_await NextFrame();
    co_await Seconds(AIM_TIME);
    fsm.ChangeState(States::Shoot);
}

Routine HookGun::PullHookHome() {
    hook->Freeze();
    const Vector3 startPosition = hook->Owner().Position();
    const Quaternion startRotation = hook->Owner().Rotation();
    for (float timer = 0; timer <= HOOK_RESET_TIME; timer += Time::Delta()) {
        const float t = VrinEasing::EaseOutExpo(0, 1, timer / HOOK_RESET_TIME);
        // The mount's pose is read afresh each frame, so the hook still lands on it if the gun
        // moves meanwhile.
        hook->Owner().SetPose(Lerp(startPosition, hookAttachPosition->Position(), t),
                              Slerp(startRotation, hookAttachPosition->Rotation(), t));
        co_await NextFrame();
    }
    // The loop can end a little short of t = 1, so the exact pose is set before Aim welds the hook
    // in place.
    hook->Owner().SetPose(hookAttachPosition->Position(), hookAttachPosition->Rotation());
    hook->Unfreeze();
}

Routine HookGun::Shoot_Enter() {
    const Vector3 target = currentShotTarget->Position();
    // The weld must go first, or the launch would tug the gun along with the hook.
    UnlockHook();
    hook->Owner().LookAt(target);
    spring->maxDistance = Distance(Owner().Position(), target);
    shotParticles->Play();
    Audio::Play(SHOOT_SOUND);
    // VelocityChange ignores mass, so the hook's weight does not alter the shot.
    hook->GetRigidbody()->AddForce(Utils::CalculateForceToPosition(hook->Owner().Position(), target, SHOOT_FLYTIME),
                                   ForceMode::VelocityChange);
    co_await Seconds(SHOOT_DELAY_AFTER);
    fsm.ChangeState(States::Reel);
}

Routine HookGun::Reel_Enter() {
    const float reach = spring->maxDistance;
    const auto isOut = [this] {
        return Distance(hook->Owner().Position(), hookAttachPosition->Position()) > REEL_END_DISTANCE;
    };
    for (float timer = 0; timer <= REEL_TIME && isOut(); timer += Time::Delta()) {
        // With a reach of 8, the rope is down to 4 after 2 seconds. The loop stops sooner if the
        // hook comes within 1.75 of its mount.
        spring->maxDistance = Lerp(reach, 0, timer / REEL_TIME);
        co_await NextFrame();
    }
    spring->maxDistance = 0;
    fsm.ChangeState(States::Aim);
}

void HookGun::Break_Enter() {
    // The other states need the spring that is destroyed here, so a break is final.
    rope->Owner().Destroy();
    spring->DestroyComponent();
    // The break may cut PullHookHome short before it has unfrozen the hook, so that is done here
    // too.
    hook->Unfreeze();
    Get<FallState>()->Unfreeze();
    UnlockHook();
}

void HookGun::UnlockHook() {
    if (hookJoint)
        std::exchange(hookJoint, nullptr)->DestroyComponent();
}
