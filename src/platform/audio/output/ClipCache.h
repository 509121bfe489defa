#pragma once

#include "platform/audio/output/RenderThread.h"

#include <map>

class AudioClip;

/// The rendered clips. Short ones are kept for good; of the long ones, which are large, only the last few used.
class ClipCache {
public:
    static bool IsLong(const AudioClip& clip);

    /// Its buffer, which may not be ready yet: then it is rendered before anything else.
    std::shared_ptr<ClipBuffer> Request(const AudioClip& clip);
    /// Renders a short clip when there is nothing more urgent. Its buffer may be filled sooner by `Fill`.
    std::shared_ptr<ClipBuffer> RenderAhead(const AudioClip& clip);

private:
    const std::shared_ptr<ClipBuffer>& BufferOf(const AudioClip& clip);

    std::map<const AudioClip*, std::shared_ptr<ClipBuffer>> _buffers;
    std::deque<const AudioClip*> _longClips; ///< The most recently used last.
    RenderThread _shortThread;
    RenderThread _longThread; ///< Its own, so that an effect never waits behind a piece of music.
};
