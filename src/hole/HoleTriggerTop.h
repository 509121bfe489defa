#pragma once

#include "platform/scene/Component.h"

/// The hole's mouth. A swallowable that touches it stops resting on the ground and rests on the rim instead, so what
/// fits falls in. It also drinks pools, holds what gets stuck, and looks whether there is room for a launch.
class HoleTriggerTop final : public Component {
public:
    bool hidden = true;        ///< Closed: it lets nothing in.
    bool hittingSolid = false; ///< Something that cannot be swallowed is in the mouth.
    Ref<SceneObject> objStuckInHole;

    /// Closing also puts everything that rests on the rim back on the ground.
    void SetHidden(bool setHidden);
    bool GetLaunchValid() const { return _launchValid; }

    void OnObjStuckInHole(SceneObject& object);
    void OnStuckObjectReleased();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other, ExitCause cause) override;

    void HoldStuckObject();
    bool IsClearAbove() const;

    bool _launchValid = false;
    bool _wasHidden = true;
    bool _justOpened = false; ///< For this step: what was already standing over the mouth must fall too.
};
