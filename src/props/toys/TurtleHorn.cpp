/*
 * Answers a press with the clip at once, with particles and a random sound after one second, and
 * accepts the next press after three.
 */
#include "props/toys/TurtleHorn.h"

#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(TurtleHorn, BASE(Button), FIELDS(model, particleMusic, sounds, canBlow),
                   OPERATIONS(LaunchParticles, ResetBlow));

void TurtleHorn::Do() {
    constexpr float BREATH_SECONDS = 1, REST_SECONDS = 3;
    // Reads and clears the flag in one step, so presses during the rest do nothing.
    if (!std::exchange(canBlow, false))
        return;
    model->Play("blow");
    CallAfter("LaunchParticles", BREATH_SECONDS);
    CallAfter("ResetBlow", REST_SECONDS);
}

void TurtleHorn::LaunchParticles() {
    particleMusic->Play();
    if (!sounds.empty())
        Audio::PlayAt(Random::Pick(sounds), Owner().Position());
}
