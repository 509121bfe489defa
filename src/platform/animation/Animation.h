#pragma once

#include "platform/animation/ClipPlayer.h"

/// Plays clips by name, one at a time or blended by weight. Naming a clip that it lacks logs a warning.
class Animation final : public ClipPlayer {
public:
    std::string defaultClip;        ///< Empty for the set's first.
    bool playAutomatically = false; ///< Plays the default clip whenever it is enabled.

    /// Stops the other clips. A clip that is already playing goes on from where it is.
    void Play(std::string_view name);
    void PlayDefault();
    /// Plays it from its beginning, even if it was playing.
    void Restart(std::string_view name);
    void CrossFade(std::string_view name, float seconds = 0.3f);
    /// Cross-fades once the clips now playing have completed. `Play`, `CrossFade` and `StopAll` cancel it.
    void CrossFadeQueued(std::string_view name, float seconds = 0.3f);

    /// Stops and rewinds it. Its objects return to rest, which they do not when a clip ends by itself.
    void Stop(std::string_view name);
    void StopAll();

    bool IsPlaying();
    bool IsPlaying(std::string_view name);

    /// For setting a clip's weight, speed or time. A missing clip abandons the caller, as an empty `Ref` does.
    AnimationState& State(std::string_view name);

    /// Of every clip.
    void SetWrapMode(WrapMode mode);

    /// Adds the first clip of the `AnimationSet` named `setName`, under `name`.
    void AddClip(std::string_view setName, std::string name);

private:
    struct QueuedFade {
        AnimationState* state = nullptr;
        float seconds = 0;
    };

    void OnEnable() override;
    void OnAnimate() override;
    bool AreClipsComplete();

    std::deque<QueuedFade> _queue;
};
