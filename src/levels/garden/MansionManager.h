#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ParticleSystem;
class Rigidbody;

/// A mansion that hides its treasures. Once everything tracked has fallen, the camera moves on, the curtain closes and
/// a window slides open. A flash while the curtain is closed opens it again, shuts the window, and flings what was
/// hidden out of the house.
class MansionManager final : public Component {
public:
    Ref<SceneObject> curtain;                   ///< Scaled along its x.
    float curtainEndScale = 0;                  ///< Its x scale when closed.
    Ref<SceneObject> window;                    ///< Slides along its local y.
    float windowStartY = 0;                     ///< Local height when open...
    float windowEndY = 0;                       ///< ...and when shut.
    Ref<SceneObject> stunPos;                   ///< Where a flash should aim.
    std::vector<Ref<SceneObject>> trackObjects; ///< Fallen once all are below the ground, or gone.
    std::vector<Ref<Rigidbody>> objectsToLaunch;
    float launchPower = 2;               ///< Units a second, and a torque.
    Vector3 forceDirection{};            ///< Of the fling; any length.
    Ref<ParticleSystem> windowParticles; ///< Optional.
    std::vector<Ref<ParticleSystem>> turnOffWhenWindowOpen;

    void SetCurtain(bool open);
    void SetWindow(bool open);
    void SetWindowOpenObjects(bool state);
    /// Only while the curtain is closed.
    void OnStun();
    Vector3 GetStunPosition() const { return stunPos->Position(); }
    /// Once.
    void LaunchObjects();

private:
    void OnStart() override;
    void OnUpdate() override;

    bool HaveObjectsFallen() const;
    Routine FellRoutine();
    Routine StunRoutine();

    bool _objectsFell = false;
    bool _objectsLaunched = false;
    bool _curtainIsClosed = false;
};
