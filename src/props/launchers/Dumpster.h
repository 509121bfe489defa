#pragma once

#include "platform/scene/Component.h"

class Launcher;

/// A hinged lid that lets what is hidden under it fly out, the first time it is flung open.
class Dumpster final : public Component {
public:
    Ref<Launcher> launcher;
    Ref<SceneObject> launchObject;
    float launchForce = 2;    ///< A speed.
    float hingeMaxAngle = 80; ///< Degrees.

private:
    void OnStart() override;
    void OnUpdate() override;

    bool _dumped = false;
};
