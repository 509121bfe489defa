#pragma once

#include "platform/scene/Component.h"

#include <string>

class Animation;

/// Throws out a copy of something that burns: when the hole touches it, if it may, and whenever it is sent
/// "SpawnObject", as a fire sends it. Only one copy is out at a time.
class FlammableObjectDispenser final : public Component {
public:
    bool onlyLaunchOne = true; ///< Once in its life. Otherwise again once the last copy is below -1.
    bool canBeTriggeredByHole = false;
    Ref<SceneObject> obj;           ///< An object of the scene, hidden at the start and copied.
    Ref<SceneObject> spawnPosition; ///< Throws go along its forward.
    float launchForce = 4;          ///< Units a second.
    float launchTorque = 10;        ///< A torque for one step, about a random axis.
    Ref<SceneObject> lastObject;
    Ref<Animation> anim; ///< Optional.
    std::string animName;

    void SpawnObject();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    bool _spent = false;
};
