/*
 * Passes a press straight to an animation, a particle system or a sound cue. Only the animation
 * button looks at what is already playing; the other two start theirs at every press.
 */
#include "props/buttons/ButtonPlay.h"

#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonPlayAnimation, BASE(Button), FIELDS(anim));
REGISTER_COMPONENT(ButtonPlayParticles, BASE(Button), FIELDS(particles));
REGISTER_COMPONENT(ButtonPlaySound, BASE(Button), FIELDS(sound), OPERATIONS(PlaySound));

void ButtonPlayAnimation::Do() {
    if (!anim->IsPlaying())
        anim->PlayDefault();
}

void ButtonPlayParticles::Do() {
    particles->Play();
}

void ButtonPlaySound::Do() {
    Audio::Play(sound);
}
