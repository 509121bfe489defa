/*
 * Queues weak references under a mutex and fills them one at a time on a background thread, which
 * sleeps while the queue is empty and leaves between buffers once a stop is requested.
 */
#include "platform/audio/output/RenderThread.h"

#include "platform/audio/output/ClipBuffer.h"

void RenderThread::FillNext(const std::shared_ptr<ClipBuffer>& buffer) {
    const std::lock_guard lock(_mutex);
    _queue.push_front(buffer);
    _hasWork.notify_one();
}

void RenderThread::FillLast(const std::shared_ptr<ClipBuffer>& buffer) {
    const std::lock_guard lock(_mutex);
    _queue.push_back(buffer);
    _hasWork.notify_one();
}

void RenderThread::Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(_mutex);
        if (!_hasWork.wait(lock, stop, [this] { return !_queue.empty(); }))
            return;
        const std::shared_ptr<ClipBuffer> buffer = _queue.front().lock();
        _queue.pop_front();
        // Rendering happens unlocked, so that callers can queue more meanwhile.
        lock.unlock();
        if (buffer)
            buffer->Fill();
    }
}
