/*
 * Sets the source's volume each frame to its starting volume times that of the chosen category, so
 * a change to the category is soon heard.
 */
#include "presentation/sound/AudioSourceHandler.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(AudioSourceHandler, FIELDS(type));

namespace {
/// By `SourceType`.
constexpr const char* CATEGORIES[] = {AudioCategory::SFX, AudioCategory::MUSIC, AudioCategory::SFX_PAUSE,
                                      AudioCategory::MUSIC_PAUSE};
} // namespace

void AudioSourceHandler::OnStart() {
    _source = Get<AudioSource>();
    _source->useCategoryVolume = false;
    // Kept apart because the field is overwritten each frame; multiplying the field by itself
    // would compound.
    _startVolume = _source->volume;
}

void AudioSourceHandler::OnUpdate() {
    // The type is the index, so the table must keep the order of the enum.
    _source->volume = _startVolume * Audio::CategoryVolume(CATEGORIES[static_cast<int>(type)]);
}
