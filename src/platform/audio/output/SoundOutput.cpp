#include "platform/audio/output/SoundOutput.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/output/ClipBuffer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace {

/// The sound system prints a page about every device that it fails to open, where the player needs one line.
ALCdevice* OpenDeviceQuietly() {
    const int terminal = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    if (terminal >= 0)
        dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
    return device;
}

} // namespace

struct SoundOutput::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }
};

std::unique_ptr<SoundOutput> SoundOutput::Open(bool loopback) {
    constexpr ALCint MIXES_PER_SECOND = 100;
    std::vector<ALCint> attributes = {ALC_FREQUENCY, SAMPLE_RATE, ALC_REFRESH, MIXES_PER_SECOND};
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    if (loopback)
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    attributes.push_back(0);

    auto opened = std::make_unique<Device>();
    opened->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDeviceQuietly();
    opened->context = opened->device ? alcCreateContext(opened->device, attributes.data()) : nullptr;
    if (!opened->context || !alcMakeContextCurrent(opened->context))
        return nullptr;
    // A placed sound is at its loudest out to about where the camera stands from what it looks at, and fades beyond.
    // Doppler shifts would follow the camera's cuts and jumps, which nothing in the world does.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alDopplerFactor(0);
    return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(opened), loopback));
}

SoundOutput::SoundOutput(std::unique_ptr<Device> device, bool loopback)
    : _device(std::move(device)), _isLoopback(loopback) {}

SoundOutput::~SoundOutput() = default;

void SoundOutput::PlaceListener(Vector3 position, Quaternion rotation) {
    // The library's space is right-handed, with -z ahead: the same as ours, with z mirrored.
    const auto mirrored = [](Vector3 v) { return Vector3(v.x, v.y, -v.z); };
    const Vector3 ahead = mirrored(rotation * Vec3::FORWARD), up = mirrored(rotation * Vec3::UP);
    const Vector3 place = mirrored(position);
    const float orientation[] = {ahead.x, ahead.y, ahead.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, place.x, place.y, place.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void SoundOutput::Update(const Mixer& mixer, float seconds) {
    for (const auto& voice : mixer.Voices()) {
        const auto carriesIt = [&](const Channel& channel) { return channel.Carries(*voice); };
        if (voice->IsRunning() && voice->delay <= 0 && std::ranges::none_of(_channels, carriesIt))
            AddChannel(voice);
    }
    _channels.remove_if([&](Channel& channel) { return !channel.Update(mixer.GainOf(channel.GetVoice()), seconds); });
    if (_isLoopback)
        Record(seconds);
}

void SoundOutput::AddChannel(const std::shared_ptr<const Voice>& voice) {
    std::shared_ptr<ClipBuffer> buffer = _clips.Request(*voice->clip);
    if (_isLoopback)
        buffer->Fill(); // A recording has all the time in the world, and must come out the same every time.
    _channels.emplace_back(voice, std::move(buffer));
}

void SoundOutput::Record(float seconds) {
    _recordedSeconds += seconds;
    const size_t first = _recording.Frames();
    const size_t frames = FramesIn(_recordedSeconds) - first;
    _recording.values.resize(2 * (first + frames));
    if (frames > 0)
        alcRenderSamplesSOFT(_device->device, _recording.values.data() + 2 * first, static_cast<ALCsizei>(frames));
}
