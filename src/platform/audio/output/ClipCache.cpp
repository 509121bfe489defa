/*
 * Hands out one shared buffer per clip, keyed by the clip's address, and queues its rendering: a
 * request goes to the head of a queue, rendering ahead to the tail.
 */
#include "platform/audio/output/ClipCache.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/output/ClipBuffer.h"

namespace {

constexpr float LONG_CLIP_SECONDS = 20;
constexpr size_t LONG_CLIPS_KEPT = 4;

} // namespace

bool ClipCache::IsLong(const AudioClip& clip) {
    return clip.Duration() > LONG_CLIP_SECONDS;
}

std::shared_ptr<ClipBuffer> ClipCache::Request(const AudioClip& clip) {
    if (IsLong(clip)) {
        // Taking the clip out first keeps it listed once, however often it is requested.
        std::erase(_longClips, &clip);
        _longClips.push_back(&clip);
    }
    if (_longClips.size() > LONG_CLIPS_KEPT) {
        // This drops only the cache's own reference: a channel still playing the clip keeps the
        // buffer alive.
        _buffers.erase(_longClips.front());
        _longClips.pop_front();
    }
    const std::shared_ptr<ClipBuffer>& buffer = BufferOf(clip);
    if (!buffer->IsReady())
        (IsLong(clip) ? _longThread : _shortThread).FillNext(buffer);
    return buffer;
}

std::shared_ptr<ClipBuffer> ClipCache::RenderAhead(const AudioClip& clip) {
    const std::shared_ptr<ClipBuffer>& buffer = BufferOf(clip);
    if (!IsLong(clip) && !buffer->IsReady())
        _shortThread.FillLast(buffer);
    return buffer;
}

const std::shared_ptr<ClipBuffer>& ClipCache::BufferOf(const AudioClip& clip) {
    std::shared_ptr<ClipBuffer>& buffer = _buffers[&clip];
    if (!buffer)
        buffer = std::make_shared<ClipBuffer>(clip);
    return buffer;
}
