/*
 * Plays one cue and changes its volume and pitch either at once or through springs. With a spring
 * in use, the setters only move its target, and `Update` steps it and passes the value to the
 * sound. `Initialize` comes first, as it provides the sound.
 */
#include "presentation/sound/AudioLooper.h"

#include "platform/audio/Audio.h"
#include "platform/math/Math.h"

void AudioLooper::Initialize(std::string_view soundName, float initialVolume, bool useVolumeSpring,
                             bool usePitchSpring) {
    _obj = Audio::Play(soundName, Clamp01(initialVolume));
    _useVolumeSpring = useVolumeSpring;
    _usePitchSpring = usePitchSpring;
    // Value and target start equal and the velocities at zero, so nothing glides until a setter is
    // called.
    _springVolume.CurrentValue = _springVolume.TargetValue = initialVolume;
    _springPitch.CurrentValue = _springPitch.TargetValue = 1;
    _springVolume.CurrentVelocity = _springPitch.CurrentVelocity = 0;
}

void AudioLooper::Update() {
    if (!_obj.IsPlaying())
        return;
    if (_useVolumeSpring) {
        _springVolume.Update();
        // A spring can overshoot its target, so the value is clamped on its way out.
        _obj.SetVolume(Clamp01(_springVolume.CurrentValue));
    }
    if (_usePitchSpring) {
        _springPitch.Update();
        _obj.SetPitch(_springPitch.CurrentValue);
    }
}

void AudioLooper::SetVolume(float volume) {
    if (_useVolumeSpring)
        _springVolume.TargetValue = volume;
    else
        _obj.SetVolume(Clamp01(volume));
}

void AudioLooper::SetVolume(float min, float max, float t) {
    // Equal ends leave no range to divide by, so the volume becomes a step. Otherwise `min` may be
    // the larger: from 10 to 2, a `t` of 6 gives 0.5.
    if (min == max)
        SetVolume(t > max ? 1 : 0);
    else
        SetVolume(InverseLerp(min, max, t));
}

void AudioLooper::SetPitch(float pitch) {
    if (_usePitchSpring)
        _springPitch.TargetValue = pitch;
    else
        _obj.SetPitch(pitch);
}
