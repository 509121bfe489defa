/*
 * Runs a chase on repeating calls. `CheckChase` asks the subclass for a target once a second and
 * then starts or cancels, which sets `_target` and `chase` and schedules or drops the hops and
 * turns. The subclass calls `SlideToTarget` from its own frame or physics callback. A `Wander` on
 * the same creature pauses during a chase.
 */
#include "creatures/movers/Chaser.h"

#include "core/Globals.h"
#include "core/Layer.h"
#include "creatures/movers/Wander.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Chaser, FIELDS(chase, bumpFrequency, lookFrequency, chaseSpeedMultiplier),
                   OPERATIONS(CheckChase, StartChase, CancelChase, Jump, Bump, LookAtTarget));

void Chaser::OnStart() {
    CallRepeating("CheckChase", 0, 1);
}

void Chaser::CheckChase() {
    // A falling or sunken creature is not asked to choose, and the empty result ends its chase.
    const bool afoot = Owner().Layer() != Layer::Fall && Owner().Position().y > 0;
    if (const Ref<SceneObject> found = afoot ? ChooseTarget() : nullptr)
        StartChase(found);
    else
        CancelChase();
}

void Chaser::StartChase(Ref<SceneObject> newTarget) {
    _target = newTarget;
    chase = true;
    Jump();
    // Each check that finds a target comes through here again, so without the cancelling the
    // repeats would pile up.
    CancelCalls("Bump");
    CallRepeating("Bump", bumpFrequency, bumpFrequency);
    CancelCalls("LookAtTarget");
    CallRepeating("LookAtTarget", 0, lookFrequency);
    // Clearing `waitToWander` as well lets `CancelChase` resume the wandering even if no first
    // direction had been picked.
    if (const Ref<Wander> wanderer = Get<Wander>())
        wanderer->wander = wanderer->waitToWander = false;
}

void Chaser::CancelChase() {
    _target = nullptr;
    chase = false;
    CancelCalls("Bump");
    CancelCalls("LookAtTarget");
    if (const Ref<Wander> wanderer = Get<Wander>(); wanderer && !wanderer->waitToWander) {
        wanderer->wander = true;
        wanderer->NewDirection();
    }
}

void Chaser::SlideToTarget() {
    if (chase && _target)
        Owner().SetPosition(MoveTowards(Owner().Position(), _target->Position(),
                                        Globals::chaseSpeed * chaseSpeedMultiplier * Time::Delta()));
}

void Chaser::LookAtTarget() {
    if (!_target)
        return;
    // Levelled to the creature's own height, so that it turns without tipping up or down.
    Owner().LookAt(WithY(_target->Position(), Owner().Position().y));
    Owner().RotateLocal(Euler(0, FacingOffset(), 0));
}

void Chaser::Hop(float share) {
    if (IsGrounded(Owner()))
        Get<Rigidbody>()->AddForce(Vec3::UP * (Globals::jumpHeight * share));
}

bool Chaser::IsGrounded(const SceneObject& creature) {
    return Physics::Raycast({creature.Position(), Vec3::DOWN}, 1).has_value();
}
