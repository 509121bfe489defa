/*
 * Swings the shaft along a sine of the clock and bends the sound's pitch with the same sine, until
 * its own height reaches the below-ground limit. From there each update only stops the spray and
 * the sound.
 */
#include "props/water/Sprinkler.h"

#include "core/util/Extensions.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"
#include "props/PropUnits.h"

REGISTER_COMPONENT(Sprinkler, FIELDS(shaft, waterParticles, speed, angle, playSound));

namespace {
constexpr Vector3 SPRAY_OFFSET{0, 0, -0.297f};
constexpr float PITCH_SWING = 0.15f;
} // namespace

void Sprinkler::OnStart() {
    waterParticles->Play();
    waterParticles->Owner().SetPosition(shaft->Position() + SPRAY_OFFSET);
    if (playSound)
        sprinklerSound = Audio::Play("Sprinkler");
}

void Sprinkler::OnUpdate() {
    if (Owner().Position().y <= BELOW_GROUND_Y) {
        waterParticles->Stop();
        // Leaves an empty handle behind, so the code below cannot start the sound again.
        std::exchange(sprinklerSound, {}).Stop();
        return;
    }
    const float swing = std::sin(Time::Now() * speed);
    Extensions::SetRotationZ(shaft, swing * angle, true);
    if (!playSound || !sprinklerSound)
        return;
    // Restarts a sound that has run out, which keeps it going as long as the head swings.
    if (!sprinklerSound.IsPlaying())
        sprinklerSound.Play();
    // The pitch runs from 0.85 at a swing of 1 to 1.15 at -1.
    sprinklerSound.SetPitch(1 - PITCH_SWING * swing);
}
