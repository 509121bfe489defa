/*
 * Watches the distance from the snake's tip to a button, honks on the frame contact begins, and
 * eases the button in or out. A honk can play the megaphone, invoke an event and startle a chicken
 * into its leap. `_complete` is shared by the event and the chicken, so whichever comes first
 * rules out the chicken afterwards.
 */
#include "levels/ranger/ChickenSnakeAlarm.h"

#include "core/RM.h"
#include "core/services/NuvRumbleManager.h"
#include "hole/attachments/HoleSnake.h"
#include "levels/ranger/ChickenJumper.h"
#include "levels/ranger/RangerRadio.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(ChickenSnakeAlarm,
                   FIELDS(button, buttonActivationPoint, buttonActivationDist, buttonPushPosition, buttonEaseSpeed,
                          snakeTip, triggersMegaphone, megaphoneSound, megaphoneAnimation, megaphoneParticles,
                          hasChicken, chicken, chickenMinDistance, jumper, invokeEventOnPress, onPressEvent,
                          canInvokeMultipleTimes),
                   OPERATIONS(Honk));

void ChickenSnakeAlarm::OnStart() {
    _buttonStartPosition = button->LocalPosition();
    _holeSnake = World::Find<HoleSnake>();
}

void ChickenSnakeAlarm::OnUpdate() {
    const bool touched =
        _holeSnake->IsOn() && Distance(snakeTip->Position(), buttonActivationPoint->Position()) < buttonActivationDist;
    // The exchange stands first so that `_pushed` is updated every frame, even on release. Holding
    // the tip on the button honks once; it must leave before it can honk again.
    if (!std::exchange(_pushed, touched) && touched)
        Honk();
    const Vector3 goal = _pushed ? buttonPushPosition : _buttonStartPosition;
    // Covers a share of the remaining way: at rate 6 and 60 frames a second, about a tenth each
    // frame.
    button->SetLocalPosition(Lerp(button->LocalPosition(), goal, buttonEaseSpeed * Time::Delta()));
}

void ChickenSnakeAlarm::Honk() {
    if (triggersMegaphone) {
        megaphoneAnimation->PlayDefault();
        Audio::Play(megaphoneSound);
        megaphoneParticles->Play();
    }
    if (invokeEventOnPress && (!_complete || canInvokeMultipleTimes)) {
        _complete = true;
        onPressEvent.Invoke();
    }
    if (hasChicken && !_complete)
        StartleChicken();
    RM::nuvRumbleManager->Rumble_Megaphone();
}

void ChickenSnakeAlarm::StartleChicken() {
    const float distance = Distance(megaphoneAnimation->Owner().Position(), chicken->Position());
    Log::Info("Dist: {}", distance);
    // A chicken out of range leaves `_complete` unset, so a later honk can still startle it.
    if (distance >= chickenMinDistance)
        return;
    jumper->TryJump();
    _complete = true;
    World::Find<RangerRadio>()->OnDangerEvent(1);
}
