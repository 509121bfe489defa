#pragma once

#include "platform/audio/CueName.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

/// A player of one sound at a time that belongs to an object: it stops when that is disabled, and at no other scene
/// change. Volume, pitch, pan and `spatial` are live; the rest counts at `Play`.
class AudioSource final : public Component {
public:
    CueName clip;        ///< It plays this cue's first variant, without the random pitch.
    float volume = 1.0f; ///< Heard as 0..1.
    float pitch = 1.0f;  ///< Times the speed of playing; 2 is an octave up.
    float pan = 0.0f;    ///< -1 left to 1 right.
    /// Heard from its object's place, as the main camera hears it, in place of `pan`.
    bool spatial = false;
    bool loop = false;
    bool playOnEnable = false;
    /// Also obeys the volume of the cue's category. Clear it if you put that into `volume` yourself.
    bool useCategoryVolume = true;

    /// From the beginning, cutting off what it played before.
    void Play();
    void Stop() { _sound.Stop(0.0f); }
    void Pause() { _sound.Pause(); }
    void Unpause() { _sound.Unpause(); }
    bool IsPlaying() const { return _sound.IsPlaying(); }

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

    Sound _sound;
};
