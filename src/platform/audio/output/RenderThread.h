#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <thread>

class ClipBuffer;

/// Fills buffers in the background, so that no frame waits for one.
class RenderThread {
public:
    void FillNext(const std::shared_ptr<ClipBuffer>& buffer);
    void FillLast(const std::shared_ptr<ClipBuffer>& buffer);

private:
    void Run(std::stop_token stop);

    std::mutex _mutex;
    std::condition_variable_any _hasWork;
    std::deque<std::weak_ptr<ClipBuffer>> _queue; ///< Weak, so that what nobody wants any more is skipped.
    std::jthread _thread{[this](std::stop_token stop) { Run(stop); }};
};
