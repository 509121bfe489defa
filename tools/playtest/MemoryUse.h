#pragma once

#include <string>

/// What the game holds at one moment, as the allocator and the system count it.
struct MemoryUse {
    double heapMiB = 0;     ///< In use, as the allocator reports it: taken from it, and not given back.
    double residentMiB = 0; ///< In memory, the driver's and the libraries' pages too.
    double peakMiB = 0;     ///< The most that has been resident since the process began.
    int objects = 0;
    int sounds = 0; ///< Voices that the mixer holds: playing, paused or fading out.

    static MemoryUse Now();
    /// Only the resident figures, which are cheap enough to read every frame.
    static MemoryUse ResidentNow();

    std::string Json() const;
};
