/*
 * Takes a tagged chicken that touches the trigger and plays it into its roost. One routine hides
 * the chicken on the elevator, shows a model in its place, shuts the door, moves the camera on and
 * raises the elevator, then swaps to the roost model and starts a second routine that lays the
 * eggs. The timers and the egg count are members, so progress outlives a single run. Both moves
 * are measured from the positions that OnStart reads.
 */
#include "levels/barn/CoopTrigger.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "creatures/ai/AIBehavior.h"
#include "hole/FallState.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(CoopTrigger,
                   FIELDS(elevator, door, chickenModel, chickenModelInElevator, eggTemplate, launchPoint, doorTime,
                          elevatorTime, numEggs, eggDelay, launchForce),
                   OPERATIONS(SetChickenModelVis, SetChickenModelInElevatorVis, MoveChicken));

void CoopTrigger::OnStart() {
    elevatorStartPos = elevator->LocalPosition();
    doorStartPos = door->LocalPosition();
    // The door is placed shut in the scene, so that pose has to be read before the door is lifted
    // open.
    door->SetLocalPosition(doorStartPos + DOOR_RAISE);
    if (eggTemplate)
        eggTemplate->SetActive(false);
    SetChickenModelVis(false);
    SetChickenModelInElevatorVis(false);
}

void CoopTrigger::OnUpdate() {
    if (!DebugControls::Key(KeyCode::X))
        return;
    // Without a chicken there is nobody to shut in, and nothing to lay.
    if (chicken)
        StartCoop();
    else
        Log::Info("The coop has no chicken to run for");
}

void CoopTrigger::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    // The held chicken doubles as a latch: while it is set, neither another chicken nor a second
    // collider of the same one starts the routine again.
    if (chicken || !body || !body->Owner().HasTag("chicken"))
        return;
    chicken = body->Owner();
    StartCoop();
    Log::Info("Chicken enter");
}

void CoopTrigger::StartCoop() {
    StartRoutine(CoopRoutine());
}

void CoopTrigger::SetChickenModelVis(bool state) {
    if (chickenModel)
        chickenModel->SetActive(state);
}

void CoopTrigger::SetChickenModelInElevatorVis(bool state) {
    if (chickenModelInElevator)
        chickenModelInElevator->SetActive(state);
}

void CoopTrigger::MoveChicken(bool state) {
    if (!chicken) {
        Log::Warning("The coop has no chicken to move");
        return;
    }
    // While the chicken is held, its falling, its AI and its physics are off, so that the elevator
    // alone carries it; letting go turns all three back on.
    if (const Ref<FallState> fallState = chicken->Get<FallState>())
        fallState->SetEnabled(!state);
    if (const Ref<AIBehavior> behaviour = chicken->Get<AIBehavior>())
        behaviour->SetEnabled(!state);
    if (const Ref<Rigidbody> body = chicken->Get<Rigidbody>())
        body->isKinematic = state;
    chicken->SetActive(false);
    if (state) {
        chicken->SetPosition(elevator->Position());
        chicken->SetParent(elevator);
    } else {
        // Let go where the elevator has it, still out of sight, and no longer this coop's.
        chicken->SetParent(nullptr);
        chicken = {};
    }
}

Routine CoopTrigger::CoopRoutine() {
    MoveChicken(true);
    SetChickenModelInElevatorVis(true);
    const Vector3 elevatorGoal = elevatorStartPos + ELEVATOR_RISE;
    const Vector3 doorRaised = doorStartPos + DOOR_RAISE;

    // With a doorTime of 1, a timer at 0.25 puts the door 0.75 above shut. A doorTime of 0 skips
    // the loop, and with it the division.
    for (; doorTimer < doorTime; doorTimer += Time::Delta()) {
        door->SetLocalPosition(Lerp(doorRaised, doorStartPos, doorTimer / doorTime));
        co_await NextFrame();
    }
    door->SetLocalPosition(doorStartPos);
    RM::cameraManager->NextCamera();

    for (; elevatorTimer < elevatorTime; elevatorTimer += Time::Delta()) {
        elevator->SetLocalPosition(Lerp(elevatorStartPos, elevatorGoal, elevatorTimer / elevatorTime));
        co_await NextFrame();
    }
    elevator->SetLocalPosition(elevatorGoal);
    Log::Info("Finished");
    // MoveChicken(false) may have let the chicken go during the ride, which leaves this null.
    if (chicken)
        chicken->SetActive(false);
    else
        Log::Warning("why is chicken null");
    SetChickenModelVis(true);
    SetChickenModelInElevatorVis(false);
    StartRoutine(LayEggsRoutine());
    co_await NextFrame();
}

Routine CoopTrigger::LayEggsRoutine() {
    if (!eggTemplate || !launchPoint) {
        Log::Warning("The coop {} needs an egg and a place to lay it, so it lays none", Owner().Name());
        co_return;
    }
    // A pause follows each egg: with 6 eggs and a delay of 1, the last comes about 5 to 10 seconds
    // after the first.
    while (eggIndex < numEggs) {
        SceneObject& egg = World::Instantiate(eggTemplate, launchPoint->Position(), eggTemplate->Rotation());
        egg.SetActive(true);
        if (const Ref<Rigidbody> body = egg.Get<Rigidbody>())
            body->AddForce(launchPoint->Up() * Random::Range(launchForce, 2 * launchForce), ForceMode::Impulse);
        ++eggIndex;
        co_await Seconds(Random::Range(eggDelay, 2 * eggDelay));
    }
}
