#pragma once

#include "core/buttons/Button.h"
#include "platform/audio/CueName.h"

class Animation;
class ParticleSystem;

// World buttons that play one thing each. They combine on one object.

class ButtonPlayAnimation final : public Button {
public:
    Ref<Animation> anim; ///< Its default clip plays, unless a clip is playing already.

    void Do() override;
};

class ButtonPlayParticles final : public Button {
public:
    Ref<ParticleSystem> particles;

    void Do() override;
};

class ButtonPlaySound final : public Button {
public:
    CueName sound;

    void Do() override;
    void PlaySound() { Do(); }
};
