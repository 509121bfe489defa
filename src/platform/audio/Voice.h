#pragma once

#include "platform/audio/Cue.h"
#include "platform/math/Math.h"

/// One playing of a cue, as the game's clock sees it. The output, if there is one, follows along.
struct Voice {
    enum class State { Playing, Pausing, Paused, Stopping, Stopped, Finished, Destroyed };

    const Cue* cue = nullptr;
    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    bool isPlaced = false; ///< Heard from `place`, as the listener hears it, and not by `pan`.
    Vector3 place{};
    bool loop = false;
    bool obeysCategory = true;
    bool endsWithScene = false;

    State state = State::Stopped;
    float delay = 0;    ///< Seconds until it is heard.
    float position = 0; ///< Seconds into the clip.
    float fade = 1;     ///< 0..1
    int take = 0;       ///< Rises whenever the output must start it afresh.

    /// Its clock is running, or will once its delay is over.
    bool IsRunning() const { return state == State::Playing || state == State::Pausing || state == State::Stopping; }
    bool IsOver() const { return !IsRunning() && state != State::Paused; }
    bool IsPlaying() const { return state == State::Playing || state == State::Pausing; }
    /// Its pitch, kept within what an output can do.
    float Speed() const;

    void Start(float delaySeconds);
    void Stop(float fadeSeconds);
    void Pause(float fadeSeconds);
    void Unpause(float fadeSeconds);
    void Advance(float seconds);

private:
    void Fade(State during, float seconds);
    void EndFadeOut();

    float _fadeSeconds = 0;
};
