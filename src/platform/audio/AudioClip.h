#pragma once

#include "platform/audio/synthesis/Samples.h"

/// A piece of sound, kept as a description. Its length is known without rendering it.
class AudioClip {
public:
    virtual ~AudioClip() = default;

    virtual float Duration() const = 0; ///< Seconds.
    /// Slow, and safe on any thread. The result is the same every time, at a standard loudness.
    virtual Samples Render() const = 0;
};
