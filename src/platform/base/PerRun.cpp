/*
 * Keeps two lists of callbacks for the end of a run: clean-ups are used up, newest first, and then
 * the resets, which stay registered for later runs, are called in order of registration.
 */
#include "platform/base/PerRun.h"

#include <vector>

namespace {

std::vector<void (*)()>& CleanUps() {
    static std::vector<void (*)()> cleanUps;
    return cleanUps;
}

// A local static, so that it exists even when another file's static initialiser registers first.
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

bool AtEndOfEveryRun(void (*reset)()) {
    Resets().push_back(reset);
    return true;
}

void AtEndOfRun(void (*cleanUp)()) {
    CleanUps().push_back(cleanUp);
}

void EndRun() {
    // Each is popped before it is called, so a clean-up may register another, which this loop then
    // runs too.
    while (!CleanUps().empty()) {
        const auto cleanUp = CleanUps().back();
        CleanUps().pop_back();
        cleanUp();
    }
    for (const auto reset : Resets())
        reset();
}
