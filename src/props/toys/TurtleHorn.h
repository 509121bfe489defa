#pragma once

#include "core/buttons/Button.h"
#include "platform/audio/CueName.h"

class Animation;
class ParticleSystem;

/// A toy turtle that draws breath when it is pressed, and blows its horn.
class TurtleHorn final : public Button {
public:
    Ref<Animation> model; ///< With the clip "blow".
    Ref<ParticleSystem> particleMusic;
    std::vector<CueName> sounds;
    bool canBlow = true;

    void Do() override;
    void LaunchParticles();
    void ResetBlow() { canBlow = true; }
};
