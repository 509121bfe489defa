/*
 * Runs one playing through its states on the game's clock. `Start`, `Stop`, `Pause` and `Unpause`
 * change state through `Fade`, which takes full effect at once if given no time; otherwise
 * `Advance` moves the fade on frame by frame. A raised `take` tells the output that its source is
 * out of date.
 */
#include "platform/audio/Voice.h"

#include "platform/audio/AudioClip.h"
#include "platform/math/Math.h"

float Voice::Speed() const {
    constexpr float SLOWEST = 0.05f, FASTEST = 8;
    return std::isnan(pitch) ? 1 : Clamp(pitch, SLOWEST, FASTEST);
}

void Voice::Start(float delaySeconds) {
    delay = delaySeconds;
    position = 0;
    fade = 0;
    ++take;
    Fade(State::Playing, cue->fadeIn);
}

void Voice::Stop(float fadeSeconds) {
    if (IsOver())
        return;
    if (state == State::Paused || delay > 0)
        fadeSeconds = 0;
    // A second stop can only shorten the fade: after one of 2 seconds, asking for 5 keeps 2, and
    // asking for 0.5 gives 0.5.
    Fade(State::Stopping, state == State::Stopping ? std::min(fadeSeconds, _fadeSeconds) : fadeSeconds);
}

void Voice::Pause(float fadeSeconds) {
    if (IsPlaying())
        Fade(State::Pausing, fadeSeconds);
}

void Voice::Unpause(float fadeSeconds) {
    // The output lets go of a paused voice and must start it afresh; one still fading keeps its
    // source.
    if (state == State::Paused)
        ++take;
    if (state == State::Paused || state == State::Pausing)
        Fade(State::Playing, fadeSeconds);
}

void Voice::Advance(float seconds) {
    if (!IsRunning())
        return;
    if (delay > 0 && state == State::Playing) {
        delay -= seconds;
        return;
    }
    // `_fadeSeconds` is the time for a full fade: with 0.5, a frame of 0.1 moves it by 0.2.
    if (_fadeSeconds > 0)
        fade = MoveTowards(fade, state == State::Playing ? 1.0f : 0.0f, seconds / _fadeSeconds);
    if (state != State::Playing && fade <= 0)
        return EndFadeOut();

    position += seconds * Speed();
    // A loop wraps and never finishes. Running out during a fade gives `Stopped`, as only
    // `Finished` is left to ring out by `Channel`.
    if (loop)
        position = Repeat(position, clip->Duration());
    else if (position >= clip->Duration())
        state = state == State::Playing ? State::Finished : State::Stopped;
}

void Voice::Fade(State during, float seconds) {
    state = during;
    // `fade` is not reset, so a change midway goes on from the present level.
    _fadeSeconds = seconds;
    if (seconds > 0)
        return;
    fade = state == State::Playing ? 1.0f : 0.0f;
    if (state != State::Playing)
        EndFadeOut();
}

void Voice::EndFadeOut() {
    state = state == State::Pausing ? State::Paused : State::Stopped;
}
