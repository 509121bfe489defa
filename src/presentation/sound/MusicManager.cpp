/*
 * Drives the scene's music and ambience by turning tracks into cue names and keeping a handle to
 * each sound. Music is chosen first and started later, and `StopMusic` acts only on the handle
 * that `StartMusic` took. Pausing music goes through `Audio` and not through that handle, while
 * the ambience is paused, resumed and stopped through `_ambientBed`.
 */
#include "presentation/sound/MusicManager.h"

#include "core/RM.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(MusicManager,
                   OPERATIONS(SetMusic, StartMusic, StopMusic, SetAmbient, PauseAmbience, UnpauseAmbience, StopAmbience,
                              ClearSound),
                   OVERLOAD(PauseMusic), OVERLOAD(UnpauseMusic));

namespace {
constexpr float AMBIENCE_FADE_TIME = 2;
}

// The cue's name is built from the enumerator's, so renaming a track also changes the cue it asks
// for.
std::string MusicManager::CueOf(MusicTrack track) {
    return fmt::format("mus_{}", EnumName(track));
}

std::string MusicManager::CueOf(AmbientTrack track) {
    return fmt::format("amb_{}", EnumName(track));
}

void MusicManager::OnCreate() {
    RM::musicManager = this;
}

void MusicManager::StartMusic() {
    if (_musicTrack == MusicTrack::none) {
        Log::Info("No music track found");
        return;
    }
    const std::string cue = CueOf(_musicTrack);
    if (Audio::IsPlaying(cue)) {
        Log::Info("Music already playing");
        _music = Audio::CurrentMusic(); // It may be left from the scene before, and is now ours to stop.
        return;
    }
    _music = Audio::PlayMusic(cue);
}

void MusicManager::StopMusic() {
    Log::Info("Stop music");
    if (_music.IsPlaying())
        _music.Stop();
}

void MusicManager::PauseMusic(float fadeTime) {
    Audio::PauseMusic(fadeTime);
}

void MusicManager::UnpauseMusic(float fadeTime) {
    // A negative fade time is passed on as 0.
    Audio::UnpauseMusic(std::max(fadeTime, 0.0f));
}

void MusicManager::SetAmbient(AmbientTrack track) {
    // The old bed stops first, since its handle is about to be overwritten; `none` leaves silence.
    _ambientBed.Stop();
    if (track != AmbientTrack::none)
        _ambientBed = Audio::Play(CueOf(track));
}

void MusicManager::PauseAmbience() {
    _ambientBed.Pause();
}

void MusicManager::UnpauseAmbience() {
    _ambientBed.Unpause();
}

void MusicManager::StopAmbience() {
    _ambientBed.Stop(AMBIENCE_FADE_TIME);
}

void MusicManager::ClearSound() {
    _ambientBed.Destroy();
    _music.Destroy();
}
