/*
 * Carries its object into the hole by setting its position each frame. A touch or OnCollect starts
 * CollectRoutine, which runs Hop, then Sink, then switches the object off; HoleCollectRoutine runs
 * beside them and marks the object as in the hole. _moving is never cleared, so this happens once.
 */
#include "props/reactive/MoveOnHoleContact.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "hole/FallState.h"
#include "hole/HoleScale.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(MoveOnHoleContact, FIELDS(minHoleScale), OPERATIONS(OnCollect));

void MoveOnHoleContact::OnStart() {
    _startPos = Owner().Position();
}

void MoveOnHoleContact::OnTriggerEnter(Collider& other) {
    if (other.Owner().Layer() == Layer::HoleTrigger && RM::holeScale->GetScale() >= minHoleScale)
        OnCollect();
}

void MoveOnHoleContact::OnCollect() {
    if (!std::exchange(_moving, true))
        StartRoutine(CollectRoutine());
}

Routine MoveOnHoleContact::CollectRoutine() {
    // Not awaited: the swallow is due after 1.4 seconds, while Sink goes on for 10.
    StartRoutine(HoleCollectRoutine());
    co_await Hop();
    co_await Sink();
    Owner().SetActive(false);
}

Routine MoveOnHoleContact::Hop() {
    // CUT_OFF ends the rise at 0.09 of its 0.12 seconds, so Sink takes over before the ease has
    // levelled out.
    constexpr float SECONDS = 0.12f, CUT_OFF = 0.75f, HEIGHT = 0.3f, FOLLOW_RATE = 6;
    const float top = Owner().Position().y + HEIGHT;
    for (float time = 0; time <= SECONDS * CUT_OFF; time += Time::Delta()) {
        const Vector3 nearer = Lerp(Owner().Position(), RM::holePos, Time::Delta() * FOLLOW_RATE);
        Owner().SetPosition(WithY(nearer, VrinEasing::EaseOutSine(_startPos.y, top, time / SECONDS)));
        co_await NextFrame();
    }
}

Routine MoveOnHoleContact::Sink() {
    constexpr float SECONDS = 10, SPEED = 9.81f, FOLLOW_RATE = 15;
    const float top = Owner().Position().y;
    for (float time = 0; time <= SECONDS; time += Time::Delta()) {
        // The goal drops at a steady 9.81 units a second, and the object trails it by about 9.81 /
        // 15 = 0.65 units once up to speed.
        const Vector3 goal = RM::holePos + Vec3::UP * (top - SPEED * time);
        Owner().SetPosition(Lerp(Owner().Position(), goal, Time::Delta() * FOLLOW_RATE));
        co_await NextFrame();
    }
}

Routine MoveOnHoleContact::HoleCollectRoutine() {
    constexpr float SECONDS_TO_SWALLOW = 1.4f;
    co_await Seconds(SECONDS_TO_SWALLOW);
    if (const Ref<FallState> fallState = Get<FallState>(); fallState && !fallState->GetInHole())
        fallState->SetInHole(true);
}
