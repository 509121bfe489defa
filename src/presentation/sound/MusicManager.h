#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"
#include "presentation/sound/MusicTrack.h"

#include <string>

/// The scene's music and its bed of ambience, one of each at a time.
class MusicManager final : public Component {
public:
    static constexpr float PAUSE_FADE_TIME = 0.75f;

    static std::string CueOf(MusicTrack track);
    static std::string CueOf(AmbientTrack track);

    /// Only chooses what the next `StartMusic` plays.
    void SetMusic(MusicTrack track) { _musicTrack = track; }
    MusicTrack GetCurrentMusic() const { return _musicTrack; }
    /// A track that is already playing goes on undisturbed.
    void StartMusic();
    void StopMusic();
    void PauseMusic() { PauseMusic(PAUSE_FADE_TIME); }
    void PauseMusic(float fadeTime);
    void UnpauseMusic() { UnpauseMusic(PAUSE_FADE_TIME); }
    void UnpauseMusic(float fadeTime);

    /// Replaces the bed at once.
    void SetAmbient(AmbientTrack track);
    void PauseAmbience();
    void UnpauseAmbience();
    /// Fades it out slowly.
    void StopAmbience();

    /// Drops both, with no fade.
    void ClearSound();

private:
    void OnCreate() override;

    MusicTrack _musicTrack = MusicTrack::none;
    Sound _music;
    Sound _ambientBed;
};
