#pragma once

#include "core/buttons/Button.h"
#include "platform/audio/CueName.h"

class Animation;
class Rigidbody;

/// A toy turtle that lobs a new toy for each press, towards the world's -x and -z.
class TurtleToss final : public Button {
public:
    Ref<Animation> model;    ///< With the clips "throw" and "idle".
    float launchSpeed = 600; ///< The upward force, for one step.
    std::vector<Ref<SceneObject>> objectsToToss;
    Ref<SceneObject> throwPosition;
    float resetTime = 1; ///< Seconds from a throw until the next press counts.
    CueName soundLaunch;
    bool canToss = true;

    void Do() override;
    void ResetToss() { canToss = true; }

private:
    Routine LaunchObject(Ref<Rigidbody> toy);
};
