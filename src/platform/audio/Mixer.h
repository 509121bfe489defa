#pragma once

#include "platform/audio/Sound.h"
#include "platform/audio/Voice.h"

#include <map>

/// Everything that is playing, and how loud. `Audio`, `Sound` and `AudioSource` are its public faces.
class Mixer {
public:
    std::map<std::string, float, std::less<>> categoryVolumes{{AudioCategory::SFX, 1.0f},
                                                              {AudioCategory::MUSIC, 1.0f},
                                                              {AudioCategory::SFX_PAUSE, 0.0f},
                                                              {AudioCategory::MUSIC_PAUSE, 0.0f}};
    Sound music;

    /// Oldest first.
    const std::vector<std::shared_ptr<Voice>>& Voices() const { return _voices; }
    float GainOf(const Voice& voice) const;

    /// A voice that has yet to be started, with the cue's settings.
    static std::shared_ptr<Voice> MakeVoice(const Cue& cue, size_t variant);
    void Start(const std::shared_ptr<Voice>& voice, float delaySeconds);
    void Advance(float seconds);

private:
    void MakeRoomFor(const Cue& cue);

    std::vector<std::shared_ptr<Voice>> _voices;
};
