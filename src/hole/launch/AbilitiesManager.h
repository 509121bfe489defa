#pragma once

#include "platform/scene/Component.h"

/// Whether the hole may launch. It keeps the launch gear and the HUD's panel in step with that.
class AbilitiesManager final : public Component {
public:
    bool launchUnlocked = false;

    /// `topObject` is what the panel shows; `goingIn` says that it has just arrived. Ignored while force-locked.
    void SetLaunch(bool active, Ref<SceneObject> topObject, bool goingIn);
    /// Freezes the ability as it is. Levels that do not permit launching begin like this.
    void SetLaunchForceLocked(bool locked) { _launchForceLocked = locked; }

    void HideHole();
    void ShowHole();

private:
    void OnStart() override;
    void OnUpdate() override;

    void Setup();

    bool _launchForceLocked = false;
    bool _setup = false;
};
