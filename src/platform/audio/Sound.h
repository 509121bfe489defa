#pragma once

#include "platform/math/Math.h"

#include <memory>

struct Voice;

/// A handle to one playing of a cue. It is safe to use when empty: queries answer false and the rest does nothing.
/// Letting go of it does not stop the sound. One that has ended can be played again through its handle.
class Sound {
public:
    Sound() = default;
    explicit Sound(std::shared_ptr<Voice> voice) : _voice(std::move(voice)) {}

    /// False if it was never set, its cue does not exist, or it was destroyed; ending does not empty it.
    explicit operator bool() const;

    /// True from the call that plays it, its delay included, until it ends, is told to stop or is paused.
    bool IsPlaying() const;
    bool IsPaused() const; ///< True also while it fades into the pause.

    /// Starts it again from the beginning, at once.
    void Play() const;
    /// Stops it with its cue's own fade-out.
    void Stop() const;
    void Stop(float fadeSeconds) const;
    void Pause(float fadeSeconds = 0.0f) const;
    /// Also cancels a pause that is still fading.
    void Unpause(float fadeSeconds = 0.0f) const;
    /// Silences it at once and empties every handle to it.
    void Destroy() const;

    float Volume() const;
    void SetVolume(float volume) const; ///< 0..1, times the cue's own volume and its category's.
    float Pitch() const;
    void SetPitch(float pitch) const; ///< Speed of playing: 2 is an octave up. Replaces the random pitch.
    /// -1 left to 1 right. Music is stereo and ignores it. It takes the sound out of the world if it was placed.
    void SetPan(float pan) const;
    /// Makes it heard from there, as the main camera hears it: from that side, and quieter far away.
    void PlaceAt(Vector3 position) const;

    bool operator==(const Sound&) const = default;

private:
    std::shared_ptr<Voice> _voice;
};
