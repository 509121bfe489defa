/*
 * Forwards calls to a `Voice` that copies of a handle share, so a change through one shows in the
 * others. `Play` goes through the mixer, which may have dropped the voice after it ended. The
 * other calls touch the voice alone.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mixer.h"
#include "platform/base/PerRun.h"
#include "platform/math/Math.h"

Sound::operator bool() const {
    return _voice && _voice->state != Voice::State::Destroyed;
}

bool Sound::IsPlaying() const {
    return _voice && _voice->IsPlaying();
}

bool Sound::IsPaused() const {
    return _voice && (_voice->state == Voice::State::Paused || _voice->state == Voice::State::Pausing);
}

void Sound::Play() const {
    if (*this)
        PerRun<Mixer>().Start(_voice, 0);
}

void Sound::Stop() const {
    if (_voice)
        _voice->Stop(_voice->cue->fadeOut);
}

void Sound::Stop(float fadeSeconds) const {
    if (_voice)
        _voice->Stop(fadeSeconds);
}

void Sound::Pause(float fadeSeconds) const {
    if (_voice)
        _voice->Pause(fadeSeconds);
}

void Sound::Unpause(float fadeSeconds) const {
    if (_voice)
        _voice->Unpause(fadeSeconds);
}

void Sound::Destroy() const {
    // This state counts as over, so later stops and pauses do nothing, and the mixer drops the
    // voice when it next advances.
    if (_voice)
        _voice->state = Voice::State::Destroyed;
}

float Sound::Volume() const {
    return _voice ? _voice->volume : 0;
}

void Sound::SetVolume(float volume) const {
    if (_voice)
        _voice->volume = Clamp01(volume);
}

float Sound::Pitch() const {
    // Relative to the cue: if the cue's pitch is 0.5, `SetPitch(2)` stores 1 and this returns 2.
    return _voice ? _voice->pitch / _voice->cue->pitch : 1;
}

void Sound::SetPitch(float pitch) const {
    if (_voice)
        _voice->pitch = pitch * _voice->cue->pitch;
}

void Sound::SetPan(float pan) const {
    if (!_voice)
        return;
    _voice->pan = std::isnan(pan) ? 0 : Clamp(pan, -1, 1);
    _voice->isPlaced = false;
}

void Sound::PlaceAt(Vector3 position) const {
    // A position that is not finite leaves the last place in force.
    if (!_voice || !IsFinite(position))
        return;
    _voice->place = position;
    _voice->isPlaced = true;
}
