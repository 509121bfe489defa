/*
 * Keeps voices in the order they were started, and works out how loud each is. `Start` makes room
 * and appends; `Advance` moves every voice on, then drops those that are over, while paused ones
 * stay. A dropped voice lives on while a handle holds it.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

float Mixer::GainOf(const Voice& voice) const {
    float categoryVolume = voice.obeysCategory ? 0 : 1;
    for (const std::string& category : voice.cue->categories)
        categoryVolume = std::max(categoryVolume, categoryVolumes.at(category));
    const float volume = voice.volume > 0 ? std::min(voice.volume, 1.0f) : 0; // NaN is silent too.
    return volume * voice.fade * voice.cue->volume * categoryVolume;
}

std::shared_ptr<Voice> Mixer::MakeVoice(const Cue& cue, size_t variant) {
    auto voice = std::make_shared<Voice>();
    voice->cue = &cue;
    voice->clip = cue.variants[variant].get();
    voice->pitch = cue.pitch;
    voice->loop = cue.loop;
    return voice;
}

void Mixer::Start(const std::shared_ptr<Voice>& voice, float delaySeconds) {
    // Taken out first, so that a voice played again is not its own rival and moves to the newest
    // end.
    std::erase(_voices, voice);
    MakeRoomFor(*voice->cue);
    voice->Start(delaySeconds);
    _voices.push_back(voice);
}

void Mixer::Advance(float seconds) {
    for (const auto& voice : _voices)
        voice->Advance(seconds);
    std::erase_if(_voices, [](const auto& voice) { return voice->IsOver(); });
}

void Mixer::MakeRoomFor(const Cue& cue) {
    const auto isRival = [&](const auto& voice) { return voice->cue == &cue && voice->IsPlaying(); };
    // With `maxPlaying` 6 and six playing, the oldest is cut without its fade-out, which leaves
    // five and the new one.
    if (std::ranges::count_if(_voices, isRival) >= cue.maxPlaying)
        (*std::ranges::find_if(_voices, isRival))->Stop(0);
}
