/*
 * Plays and steers sounds by cue name. A name is looked up in the `CueIndex`, a `Voice` is made
 * from the cue and given to the `Mixer`, and the caller gets a `Sound` handle to it. Each `Update`
 * moves the bank load on, lets the output, if there is one, follow the mixer, and then advances
 * the mixer. That last step does not depend on an output, so a silent game keeps the same playing
 * state.
 */
#include "platform/audio/Audio.h"

#include "platform/app/Engine.h"
#include "platform/audio/BankLoad.h"
#include "platform/audio/CueIndex.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/output/SoundOutput.h"
#include "platform/audio/synthesis/Orchestra.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/base/Time.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace {

/// Null when the game is silent.
std::unique_ptr<SoundOutput>& Output() {
    return PerRun<std::unique_ptr<SoundOutput>>();
}

const auto& Voices() {
    return PerRun<Mixer>().Voices();
}

Sound StartCue(std::string_view name, float volume, float delaySeconds, bool isMusic) {
    const Cue* cue = PerRun<CueIndex>().FindOrWarn(name);
    if (!cue)
        return {};
    const auto variants = static_cast<int>(cue->variants.size());
    // A cue with a single variant takes index 0 without drawing from the random sequence.
    const std::shared_ptr<Voice> voice = Mixer::MakeVoice(*cue, variants > 1 ? Random::RangeInt(0, variants) : 0);
    // Multiplies the pitch that the voice already has: a `randomPitch` of 0.1 gives a factor from
    // 0.9 to 1.1.
    if (cue->randomPitch > 0)
        voice->pitch *= 1 + Random::Range(-cue->randomPitch, cue->randomPitch);
    voice->volume = Clamp01(volume);
    // Marks loops and delayed sounds, but never music, for `OnSceneUnloaded` to stop.
    voice->endsWithScene = !isMusic && (cue->loop || delaySeconds > 0);
    PerRun<Mixer>().Start(voice, delaySeconds);
    return Sound(voice);
}

} // namespace

Sound Audio::Play(std::string_view cue, float volume, float delaySeconds) {
    return StartCue(cue, volume, delaySeconds, false);
}

Sound Audio::PlayAt(std::string_view cue, Vector3 position, float volume, float delaySeconds) {
    const Sound sound = Play(cue, volume, delaySeconds);
    // An unknown cue gives an empty handle, so `PlaceAt` has to accept one.
    sound.PlaceAt(position);
    return sound;
}

void Audio::Stop(std::string_view cue) {
    // An unknown name has no fade-out to read and nothing to stop, so it is passed over without a
    // warning.
    if (const Cue* found = FindCue(cue))
        Stop(cue, found->fadeOut);
}

void Audio::Stop(std::string_view cue, float fadeSeconds) {
    for (const auto& voice : Voices())
        if (voice->cue->name == cue)
            voice->Stop(fadeSeconds);
}

bool Audio::IsPlaying(std::string_view cue) {
    return std::ranges::any_of(Voices(),
                               [&](const auto& voice) { return voice->cue->name == cue && voice->IsPlaying(); });
}

const Cue* Audio::FindCue(std::string_view name) {
    return PerRun<CueIndex>().Find(name);
}

std::vector<const Cue*> Audio::AllCues() {
    return PerRun<CueIndex>().All();
}

Sound Audio::PlayMusic(std::string_view cue, float volume, float delaySeconds) {
    StopMusic();
    // The channel is overwritten even if the cue is not found. An unknown name therefore ends the
    // old music and leaves the channel empty.
    return PerRun<Mixer>().music = StartCue(cue, volume, delaySeconds, true);
}

void Audio::StopMusic() {
    // The handle is empty until music has been played, so the calls made through `CurrentMusic`
    // must work on an empty `Sound`.
    CurrentMusic().Stop();
}

void Audio::StopMusic(float fadeSeconds) {
    CurrentMusic().Stop(fadeSeconds);
}

void Audio::PauseMusic(float fadeSeconds) {
    CurrentMusic().Pause(fadeSeconds);
}

void Audio::UnpauseMusic(float fadeSeconds) {
    CurrentMusic().Unpause(fadeSeconds);
}

Sound Audio::CurrentMusic() {
    return PerRun<Mixer>().music;
}

float Audio::CategoryVolume(std::string_view category) {
    const auto& volumes = PerRun<Mixer>().categoryVolumes;
    const auto found = volumes.find(category);
    // An unknown category reads as 0, the same as one that is turned down fully.
    return found == volumes.end() ? 0 : found->second;
}

void Audio::SetCategoryVolume(std::string_view category, float volume) {
    auto& volumes = PerRun<Mixer>().categoryVolumes;
    // Only categories already in the map can be set; a misspelt name is logged and adds no entry.
    // Values are clamped, so 1.5 is stored as 1.
    if (const auto found = volumes.find(category); found != volumes.end())
        found->second = Clamp01(volume);
    else
        Log::Error("There is no sound category named \"{}\"", category);
}

void Audio::StopCategory(std::string_view category) {
    // A voice that does not obey its category's volume is not stopped with the category either.
    for (const auto& voice : Voices())
        if (voice->obeysCategory && std::ranges::count(voice->cue->categories, category) > 0)
            voice->Stop(voice->cue->fadeOut);
}

const Samples& Audio::Mix() {
    // Static, so that the returned reference stays valid when there is no output.
    static const Samples nothing{2, {}};
    return Output() ? Output()->Recording() : nothing;
}

void Audio::Start() {
    const EngineSettings::Sound mode = Engine::Settings().sound;
    // Leaves the output null, which `Mix` and `Update` check for.
    if (mode == EngineSettings::Sound::None)
        return;
    // The cues are touched first so that they end last, as the output's threads render their clips; and the load
    // after it, so that the buffers which it holds go before the output does.
    PerRun<CueIndex>();
    Output() = SoundOutput::Open(mode == EngineSettings::Sound::Loopback);
    PerRun<BankLoad>();
    if (!Output())
        return Log::Warning("There is no sound device, so the game plays silently");
    if (!Orchestra::IsSoundFontInstalled())
        Log::Warning("The sound font is missing, so music is silent: install the package timgm6mb-soundfont");
}

void Audio::LoadBank() {
    PerRun<BankLoad>().Begin(PerRun<CueIndex>());
}

bool Audio::IsBankLoaded() {
    return PerRun<BankLoad>().IsDone();
}

void Audio::Update() {
    Mixer& mixer = PerRun<Mixer>();
    // Runs with a null output too, so loading can make progress in a silent game.
    PerRun<BankLoad>().Advance(Time::UnscaledDelta(), PerRun<CueIndex>(), Output().get());
    if (Output()) {
        // Without a main camera the listener is not placed anew this frame.
        if (const Ref<Camera> ears = Camera::Main())
            Output()->PlaceListener(ears->Owner().Position(), ears->Owner().Rotation());
        Output()->Update(mixer, Time::UnscaledDelta());
    }
    // Comes after the output's update, which therefore sees the voices before this frame's time is
    // counted.
    mixer.Advance(Time::UnscaledDelta());
}

void Audio::OnSceneUnloaded() {
    for (const auto& voice : Voices())
        if (voice->endsWithScene && (voice->loop || voice->delay > 0))
            voice->Stop(voice->cue->fadeOut);
}
