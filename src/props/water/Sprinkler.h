#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// A lawn sprinkler, whose head swings and sprays until it falls into the hole.
class Sprinkler final : public Component {
public:
    Ref<SceneObject> shaft; ///< Swings about its z.
    Ref<ParticleSystem> waterParticles;
    float speed = 1;  ///< Radians of the swing's cycle a second.
    float angle = 90; ///< Degrees to either side.
    bool playSound = true;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { sprinklerSound.Stop(); }

    Sound sprinklerSound;
};
