/*
 * Checks that the cue exists, then points its one source at it and plays. The source is added to
 * the owner at the first known cue and kept.
 */
#include "presentation/sound/ReusableSound.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ReusableSound, FIELDS(usePitchShift), OPERATIONS(PlaySound), NAMING(Cue, PlaySound));

void ReusableSound::PlaySound(const std::string& soundName) {
    const Cue* cue = Audio::FindCue(soundName);
    if (!cue)
        return;
    if (!_audioSource)
        _audioSource = Owner().Add<AudioSource>();
    _audioSource->clip = soundName;
    // A `randomPitch` of 0.1 gives a pitch from 0.9 to 1.1.
    _audioSource->pitch = usePitchShift ? 1 + Random::Range(-cue->randomPitch, cue->randomPitch) : 1;
    _audioSource->Play();
}
