#pragma once

#include "platform/audio/Cue.h"
#include "platform/audio/Sound.h"

#include <string_view>

struct Samples;

/// Plays the cues of content/sounds/ by name: `Audio::Play("Pop")`. It is always there and needs no scene object.
///
/// Sound runs on unscaled time, so it goes on at time scale 0, and what plays is the same with or without an output.
/// A single-scene load stops the old scene's loops and delayed sounds; music and one-shots play on.
class Audio {
public:
    /// A cue that does not exist gives an empty handle and, the first time, a warning. An empty name plays nothing.
    static Sound Play(std::string_view cue, float volume = 1.0f, float delaySeconds = 0.0f);
    /// Heard from a place in the world, as the main camera hears it (`Sound::PlaceAt`).
    static Sound PlayAt(std::string_view cue, Vector3 position, float volume = 1.0f, float delaySeconds = 0.0f);
    /// Stops every playing of the cue, with its own fade-out.
    static void Stop(std::string_view cue);
    static void Stop(std::string_view cue, float fadeSeconds);
    /// What is paused, or fading out to a stop, does not count.
    static bool IsPlaying(std::string_view cue);
    /// Null, without a warning, if there is no such cue.
    static const Cue* FindCue(std::string_view name);
    /// Reads every cue, and logs an error for each faulty one. Sorted by name.
    static std::vector<const Cue*> AllCues();

    /// The music channel holds one cue at a time: the one before fades out.
    static Sound PlayMusic(std::string_view cue, float volume = 1.0f, float delaySeconds = 0.0f);
    static void StopMusic();
    static void StopMusic(float fadeSeconds);
    static void PauseMusic(float fadeSeconds = 0.0f);
    static void UnpauseMusic(float fadeSeconds = 0.0f);
    static Sound CurrentMusic();

    /// Categories are named in `AudioCategory`. Volumes are 0..1; "SFX" and "Music" start at 1, the pause ones at 0.
    static float CategoryVolume(std::string_view category);
    static void SetCategoryVolume(std::string_view category, float volume);
    static void StopCategory(std::string_view category);

    /// Begins to get every cue ready ahead of its first playing, over a few seconds and off the frame. Any cue plays
    /// at any time, loaded or not: one that is not ready yet may be heard a moment late. Only the first call counts.
    static void LoadBank();
    /// Whether all of it is ready. It turns true on the same frame with or without an output.
    static bool IsBankLoaded();

    /// With `EngineSettings::Sound::Loopback`: everything mixed so far, in stereo. Otherwise empty.
    static const Samples& Mix();

    /// For the engine: opens the output that its settings ask for.
    static void Start();
    static void Update();
    static void OnSceneUnloaded();
};
