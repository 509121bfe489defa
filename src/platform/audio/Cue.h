#pragma once

#include <memory>
#include <string>
#include <vector>

class AudioClip;

/// The volume groups that cues belong to.
namespace AudioCategory {
inline constexpr const char* SFX = "SFX";
inline constexpr const char* MUSIC = "Music";
inline constexpr const char* SFX_PAUSE = "SFX_Pause";     ///< Effects of the pause menu.
inline constexpr const char* MUSIC_PAUSE = "Music_Pause"; ///< Music of the pause menu.
} // namespace AudioCategory

/// A named sound of content/sounds/ and how to play it; docs/authoring/sound.md describes the text.
struct Cue {
    std::string name;
    std::vector<std::shared_ptr<const AudioClip>> variants;  ///< Never empty; each playing picks one.
    std::vector<std::string> categories{AudioCategory::SFX}; ///< It is as loud as the loudest of them.
    float volume = 1.0f;                                     ///< 0..1
    float pitch = 1.0f;                                      ///< Speed of playing.
    float randomPitch = 0.0f; ///< Each playing changes the pitch by up to this fraction, either way.
    bool loop = false;
    float fadeIn = 0.0f;  ///< Seconds.
    float fadeOut = 0.0f; ///< Seconds that a plain stop takes.
    int maxPlaying = 6;   ///< One more stops the oldest.
};
