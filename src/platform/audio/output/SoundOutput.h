#pragma once

#include "platform/audio/output/Channel.h"
#include "platform/audio/output/ClipCache.h"
#include "platform/audio/synthesis/Samples.h"
#include "platform/math/Math.h"

#include <list>

class AudioClip;
class Mixer;

/// Makes the mixer's voices heard through OpenAL, behind a limiter: on the speakers, or looped back into memory.
class SoundOutput {
public:
    /// Null if there is no such device.
    static std::unique_ptr<SoundOutput> Open(bool loopback);
    ~SoundOutput();

    /// Renders a clip on a thread of its own, when nothing is more urgent.
    std::shared_ptr<ClipBuffer> RenderAhead(const AudioClip& clip) { return _clips.RenderAhead(clip); }
    /// Where placed sounds are heard from. Until it is called, at the origin, facing +z.
    void PlaceListener(Vector3 position, Quaternion rotation);
    void Update(const Mixer& mixer, float seconds);

    const Samples& Recording() const { return _recording; }

private:
    struct Device;

    SoundOutput(std::unique_ptr<Device> device, bool loopback);
    void AddChannel(const std::shared_ptr<const Voice>& voice);
    void Record(float seconds);

    std::unique_ptr<Device> _device; ///< First, so that it is closed last.
    bool _isLoopback;
    ClipCache _clips;
    std::list<Channel> _channels;
    Samples _recording{2, {}};
    double _recordedSeconds = 0;
};
