#include "platform/audio/output/Channel.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/Voice.h"
#include "platform/audio/output/ClipBuffer.h"
#include "platform/audio/output/ClipCache.h"
#include "platform/math/Math.h"

#include <AL/alext.h>

#include <utility>

namespace {

/// The library ramps a change of gain but cuts a stop dead, so a source is turned down for this long before it goes.
constexpr float RELEASE_SECONDS = 0.08f;
constexpr float SPEAKER_ANGLE = 30 * DEG_TO_RAD;
/// World units from the listener within which a placed sound is heard in full. Twice as far, it is half as loud.
constexpr float FULL_VOLUME_DISTANCE = 30;
/// Beyond this it grows no quieter, at a tenth of its volume.
constexpr float FARTHEST_DISTANCE = 300;

} // namespace

Channel::Channel(std::shared_ptr<const Voice> voice, std::shared_ptr<ClipBuffer> buffer)
    : _voice(std::move(voice)), _buffer(std::move(buffer)), _take(_voice->take), _isFromTheTop(_voice->position == 0) {}

Channel::~Channel() {
    if (_source)
        alDeleteSources(1, &_source);
}

bool Channel::Carries(const Voice& voice) const {
    return _voice.get() == &voice && _take == voice.take;
}

bool Channel::Update(float gain, float seconds) {
    const bool isCurrent = Carries(*_voice);
    if (!_source) {
        if (isCurrent && _voice->IsRunning() && _buffer->IsReady())
            Start(gain);
        return isCurrent && _voice->IsRunning();
    }
    // The speakers may be a little behind the game's clock, so a voice that has run its course is left to ring out.
    if (isCurrent && (_voice->IsRunning() || _voice->state == Voice::State::Finished)) {
        Follow(gain);
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return _voice->IsRunning() || state == AL_PLAYING;
    }
    alSourcef(_source, AL_GAIN, 0);
    return std::exchange(_silentSeconds, _silentSeconds + seconds) < RELEASE_SECONDS;
}

void Channel::Start(float gain) {
    alGenSources(1, &_source);
    if (!_source)
        return;
    // What was rendered late begins late, from its top. A short loop joins in where it should be by now instead, so
    // that loops which were started together stay together.
    const bool keepsTime = !_isFromTheTop || (_voice->loop && !ClipCache::IsLong(*_voice->clip));
    const auto offset = static_cast<ALint>(keepsTime ? FramesIn(_voice->position) : 0);

    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_buffer->Name()));
    alSourcei(_source, AL_LOOPING, _voice->loop);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(_source, AL_REFERENCE_DISTANCE, FULL_VOLUME_DISTANCE);
    alSourcef(_source, AL_MAX_DISTANCE, FARTHEST_DISTANCE);
    // A loop begins in mid-wave. Any offset makes the library ramp it in.
    alSourcei(_source, AL_SAMPLE_OFFSET, std::max<ALint>(offset, _voice->loop ? 1 : 0));
    Follow(gain);
    alSourcePlay(_source);
}

void Channel::Follow(float gain) const {
    alSourcef(_source, AL_GAIN, gain);
    alSourcef(_source, AL_PITCH, _voice->Speed());
    // A pan is a place just in front of the listener, where distance does not count.
    alSourcei(_source, AL_SOURCE_RELATIVE, !_voice->isPlaced);
    alSourcef(_source, AL_ROLLOFF_FACTOR, _voice->isPlaced ? 1.0f : 0.0f);
    if (_voice->isPlaced) {
        alSource3f(_source, AL_POSITION, _voice->place.x, _voice->place.y, -_voice->place.z);
    } else {
        const float angle = _voice->pan * SPEAKER_ANGLE;
        alSource3f(_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    }
}
