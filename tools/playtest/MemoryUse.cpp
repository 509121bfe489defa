/*
 * Reads the process's memory from the C library and the kernel, and adds counts from the world and
 * the mixer.
 */
#include "playtest/MemoryUse.h"

#include "platform/audio/Mixer.h"
#include "platform/base/PerRun.h"
#include "platform/scene/World.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace {

constexpr double MIB = 1 << 20;

} // namespace

MemoryUse MemoryUse::Now() {
    MemoryUse use = ResidentNow();
    const struct mallinfo2 heap = mallinfo2();
    // `uordblks` leaves out large blocks that are mapped on their own; `hblkhd` adds them.
    use.heapMiB = static_cast<double>(heap.uordblks + heap.hblkhd) / MIB;
    use.objects = World::ObjectCount();
    use.sounds = static_cast<int>(PerRun<Mixer>().Voices().size());
    return use;
}

MemoryUse MemoryUse::ResidentNow() {
    long pages = 0, resident = 0;
    // The first two numbers are the total and the resident size, in pages. If the file cannot be
    // read, both stay 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {.residentMiB = static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / MIB,
            .peakMiB = static_cast<double>(usage.ru_maxrss) / 1024};
}

std::string MemoryUse::Json() const {
    // Without braces, so that the caller can set these fields among others in one object.
    return fmt::format(R"("heapMiB": {:.3f}, "residentMiB": {:.1f}, "peakMiB": {:.1f}, "objects": {}, "sounds": {})",
                       heapMiB, residentMiB, peakMiB, objects, sounds);
}
