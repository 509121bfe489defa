#pragma once

#include "core/motion/SpringFloat.h"
#include "platform/audio/Sound.h"

#include <string_view>

/// A looping cue whose volume and pitch can glide. It is a member of the component that drives it.
class AudioLooper {
public:
    /// Starts the cue.
    void Initialize(std::string_view soundName, float initialVolume, bool useVolumeSpring, bool usePitchSpring);
    /// Call once a frame.
    void Update();

    void SetVolume(float volume);
    /// Silent where `t` is at `min`, and full where it is at `max`.
    void SetVolume(float min, float max, float t);
    void SetPitch(float pitch);
    void SetUseSpringVolume(bool use) { _useVolumeSpring = use; }
    void SetUseSpringPitch(bool use) { _usePitchSpring = use; }

    void Play() { _obj.Play(); }
    void Stop() { _obj.Stop(); }
    void Pause() { _obj.Pause(); }
    void UnPause() { _obj.Unpause(); }

    Sound GetAudioObject() const { return _obj; }

private:
    static constexpr float BASE_SPRING_ANGULARFREQ = 15;
    static constexpr float BASE_SPRING_DAMP = 0.75f;

    Sound _obj;
    SpringFloat _springVolume{BASE_SPRING_ANGULARFREQ, BASE_SPRING_DAMP};
    SpringFloat _springPitch{BASE_SPRING_ANGULARFREQ, BASE_SPRING_DAMP};
    bool _useVolumeSpring = false;
    bool _usePitchSpring = false;
};
