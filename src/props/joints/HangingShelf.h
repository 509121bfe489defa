#pragma once

#include "platform/scene/Component.h"

class Collider;
class FixedJoint;
class HingeJoint;

/// A wall shelf, hinged at one side and locked level until an event drops it and it sheds its load.
class HangingShelf final : public Component {
public:
    Ref<HingeJoint> shelfJoint; ///< On the board, beside its collider.
    Ref<SceneObject> shelfProp; ///< The bracket, which turns aside.
    Ref<Collider> preCollision; ///< There only until the drop.

    void OnHitShelf();
    /// Drops it without a sound.
    void ForceShelfHit();
    void SetShelfFriction(float friction);

private:
    void OnStart() override;
    void Drop();
    Routine DisableShelfRoutine();

    Ref<FixedJoint> _fixedJoint;
    RoutineHandle _bracketTurn;
};
