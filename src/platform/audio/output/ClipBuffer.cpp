#include "platform/audio/output/ClipBuffer.h"

#include "platform/audio/AudioClip.h"

#include <AL/al.h>

ClipBuffer::~ClipBuffer() {
    if (const ALuint name = _name)
        alDeleteBuffers(1, &name);
}

void ClipBuffer::Fill() {
    std::call_once(_filled, [this] {
        int channels = 0;
        std::vector<short> pcm;
        {
            // The rendered samples are twice the size of the PCM, and go before the sound library takes its copy.
            const Samples samples = _clip.Render();
            channels = samples.channels;
            pcm = samples.ToPcm16();
        }
        ALuint name = 0;
        alGenBuffers(1, &name);
        alBufferData(name, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(short)), SAMPLE_RATE);
        _name = name;
    });
}
