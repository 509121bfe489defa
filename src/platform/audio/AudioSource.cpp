/*
 * Plays one cue at a time for a scene object, and copies volume, pitch and place or pan onto the
 * sound in each late update, so that changes to the fields are heard while it plays.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/CueIndex.h"
#include "platform/audio/Mixer.h"
#include "platform/base/PerRun.h"
#include "platform/scene/Register.h"
#include "platform/scene/SceneObject.h"

REGISTER_COMPONENT(AudioSource, PRIORITY(1000),
                   FIELDS(clip, volume, pitch, pan, spatial, loop, playOnEnable, useCategoryVolume),
                   OPERATIONS(Play, Stop, Pause, Unpause));

void AudioSource::Play() {
    // Comes before the checks, so an unknown cue or an inactive object leaves silence, not the old
    // sound.
    Stop();
    const Cue* cue = PerRun<CueIndex>().FindOrWarn(clip);
    if (!cue || !IsEnabled() || !Owner().IsActive())
        return;
    const std::shared_ptr<Voice> voice = Mixer::MakeVoice(*cue, 0);
    voice->loop = loop;
    voice->obeysCategory = useCategoryVolume;
    _sound = Sound(voice);
    _sound.Play();
    // Applies the fields at once instead of leaving the voice's own values until the next late
    // update.
    OnLateUpdate();
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnLateUpdate() {
    _sound.SetVolume(volume);
    _sound.SetPitch(pitch);
    if (spatial)
        _sound.PlaceAt(Owner().Position());
    else
        _sound.SetPan(pan);
}
