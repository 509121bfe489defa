#pragma once

#include "platform/scene/Component.h"

/// A coop with a sliding door and a little elevator. A chicken that gets in is shut in, rides up to its roost, and the
/// coop lays a batch of eggs. Its timers and its count of eggs are never reset, so it lays one batch in its life.
class CoopTrigger final : public Component {
public:
    static constexpr Vector3 DOOR_RAISE{0, 1, 0};       ///< Open, from shut; local.
    static constexpr Vector3 ELEVATOR_RISE{0, 1.3f, 0}; ///< The ride; local.

    Ref<SceneObject> elevator;
    Vector3 elevatorStartPos{}; ///< Local, read at the start.
    Ref<SceneObject> door;
    Vector3 doorStartPos{}; ///< Local and shut, read at the start.
    Ref<SceneObject> chicken;
    Ref<SceneObject> chickenModel;           ///< The roosting chicken, shown at the end.
    Ref<SceneObject> chickenModelInElevator; ///< Shown during the ride.
    Ref<SceneObject> eggTemplate;            ///< Hidden at the start; copies are laid.
    Ref<SceneObject> launchPoint;            ///< Eggs fly along its up.
    float doorTime = 1;                      ///< Seconds.
    float doorTimer = 0;
    float elevatorTime = 2.4f; ///< Seconds.
    float elevatorTimer = 0;
    int numEggs = 6;
    int eggIndex = 0;
    float eggDelay = 1;    ///< Seconds; each pause is between this and twice this.
    float launchForce = 3; ///< Each egg's impulse is between this and twice this.

    void SetChickenModelVis(bool state);
    void SetChickenModelInElevatorVis(bool state);
    /// Takes the chicken out of play onto the elevator, or lets it go from there; either way it is left switched off.
    void MoveChicken(bool state);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void StartCoop();
    Routine CoopRoutine();
    Routine LayEggsRoutine();
};
