#pragma once

#include "platform/scene/Component.h"

#include <vector>

class FixedJoint;
class ParticleSystem;

/// A window behind vertical blinds. The slats hang between a drawer, which the player drags along a rail by its puller,
/// and the rail's end; once they are bunched there, the screen can be opened. The rail runs along the world's +x.
class PhysicsWindow final : public Component {
public:
    Ref<SceneObject> railStart, railEnd;
    Ref<SceneObject> railJoint; ///< Its `ConfigurableJoint` keeps the drawer on the rail.
    Ref<SceneObject> drawer;    ///< Its `LineRenderer` is the rod.
    Ref<SceneObject> puller;    ///< The handle: a `Draggable` with a `CursorHotspot`.
    Ref<SceneObject> pullerBead;
    std::vector<Ref<SceneObject>> dragPlanes;
    float resetForce = 10; ///< Of `ForceOpen` and `Reset`, for each unit still to go.

    int numBlinds = 1;                   ///< Slats, spaced evenly from the drawer to the rail's end.
    Ref<SceneObject> blindTemplate;      ///< A body whose collider is on a child.
    Ref<SceneObject> blindJointTemplate; ///< A kinematic body with a `HingeJoint`.
    Ref<SceneObject> touchPoint;         ///< Stirs the slats near it while it is active.
    float touchPower = 0.75f; ///< A push each frame at 60 frames a second; it fades to nothing at `touchRadius`.
    float touchRadius = 1;    ///< Units about the touch point that it pushes.

    Ref<SceneObject> windowScreen, lockPin;
    Ref<ParticleSystem> starParticles; ///< A hint, until the blinds open.
    EventList onOpenWindowScreen;

    bool open = false;     ///< The blinds.
    bool unlocked = false; ///< The puller.
    bool screenOpen = false;

    void SetUnlock(bool state);
    void ShowPuller(bool state) const;
    /// It only rattles while the blinds are in the way.
    void OpenWindowScreen();
    void OnBlindsOpen();
    Routine ForceOpen();
    Routine Reset();
    /// One physics step's push on the slats near that point.
    void Touch(Vector3 position) const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    Vector3 HingePoint(int index) const;
    void HangBlind(int index);
    void DrawRod() const;
    void UpdateLockPin();
    void AlignRail() const;
    void LockDrawerAtStart();
    Routine PushDrawerTo(Ref<SceneObject> end) const;

    std::vector<Ref<SceneObject>> blindJoints;
    Vector3 lockPinStartPos{};
    Ref<FixedJoint> fixedJoint;
};
