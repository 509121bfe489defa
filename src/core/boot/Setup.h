#pragma once

#include "platform/scene/Component.h"

/// Brings up everything that outlives the scenes: input, saves, the cue bank, the HUD, shared particles and the scene
/// loader.
/// Any scene may hold one, as the template "_Setup". The first of the run stays, and later ones destroy themselves.
class Setup final : public Component {
public:
    bool debugDontLoadHUD = false;

private:
    void OnCreate() override;
    void OnStart() override;

    void MakeCueBank();
    void LoadSharedScenes();

    bool _startWithScreenFade = false;
};
