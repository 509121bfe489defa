#pragma once

#include <atomic>
#include <mutex>

class AudioClip;

/// A clip's samples in the sound library's memory, once some thread has filled it.
class ClipBuffer {
public:
    explicit ClipBuffer(const AudioClip& clip) : _clip(clip) {}
    ~ClipBuffer();

    /// Renders the clip, or waits for the thread that is doing so. Does nothing once it is ready.
    void Fill();
    bool IsReady() const { return _name != 0; }
    unsigned Name() const { return _name; }

private:
    const AudioClip& _clip;
    std::once_flag _filled;
    std::atomic<unsigned> _name = 0;
};
