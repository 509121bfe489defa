/*
 * Turns the body's vertical motion into goal weights for the poses and lets the clips' real
 * weights trail after them. `OnUpdate` picks the goals: while `PlayIdle` has switched idling on,
 * all three poses fade out and the optional idle clip fades in; otherwise `FollowBody` supplies
 * them. `_fall` and `_idleTimer` carry over between frames, so landings and rests blend instead of
 * jumping.
 */
#include "creatures/ai/BunnyAnimator.h"

#include "creatures/Behaviors.h"
#include "platform/animation/Animation.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(BunnyAnimator, FIELDS(idleAnimName, idleSpeed, easing), OPERATIONS(PlayIdle, Setup, ResetWeights));

namespace {

constexpr std::array POSES{"Front", "Back", "Idle"};
constexpr float GROUND_VEL_THRESHOLD = 0.3f;
constexpr float FULL_POSE_SPEED = 4;
constexpr float FADE_RATE = 5;

} // namespace

void BunnyAnimator::Setup() {
    if (const Ref<Animation> animation = Get<Animation>())
        for (const char* pose : POSES)
            animation->State(pose).enabled = true;
}

void BunnyAnimator::ResetWeights() {
    Animation& animation = *Get<Animation>();
    animation.SetWrapMode(WrapMode::ClampForever);
    Setup();
    for (const char* pose : POSES)
        animation.State(pose).weight = 0.5f;
    if (!idleAnimName.empty()) {
        animation.State(idleAnimName).weight = 0;
        animation.State(idleAnimName).enabled = true;
    }
}

void BunnyAnimator::OnUpdate() {
    const Ref<Animation> animation = Get<Animation>();
    if (!animation) // `AnimalDie` takes it away.
        return;
    const auto ease = [&](std::string_view clip, float goal) {
        float& weight = animation->State(clip).weight;
        // Closes a share of the remaining gap: with `easing` 5 and a frame of 0.02 s, a tenth of
        // it.
        weight = Lerp(weight, goal, easing * Time::Delta());
    };

    animation->SetWrapMode(_idling ? WrapMode::Loop : WrapMode::ClampForever);
    const Blend goal = _idling ? Blend{} : FollowBody();
    ease("Front", goal.front);
    ease("Back", goal.back);
    ease("Idle", goal.idle);

    _idleTimer = MoveTowards(_idleTimer, _idling ? 1 : 0, FADE_RATE * Time::Delta());
    if (idleAnimName.empty())
        return;
    if (_idling)
        animation->State(idleAnimName).speed = idleSpeed;
    ease(idleAnimName, _idleTimer);
}

BunnyAnimator::Blend BunnyAnimator::FollowBody() {
    const float verticalSpeed = Get<Rigidbody>()->Velocity().y;
    // A body that rises faster than the threshold counts as airborne even if the cast would still
    // find ground, so a hop shows from its start.
    if (verticalSpeed <= GROUND_VEL_THRESHOLD && Behaviors::IsGroundedSphereCast(Owner())) {
        _fall = MoveTowards(_fall, 0, FADE_RATE * Time::Delta());
        return {.back = _fall, .idle = 1 - _fall};
    }
    // Rising at 4 gives 0, hanging still 0.5 and falling at 4 gives 1. Rising at 2 gives 0.25, so
    // front 0.75 and back 0.25.
    _fall = InverseLerp(FULL_POSE_SPEED, -FULL_POSE_SPEED, verticalSpeed);
    return {.front = 1 - _fall, .back = _fall};
}
