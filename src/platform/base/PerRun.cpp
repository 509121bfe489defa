#include "platform/base/PerRun.h"

#include <vector>

namespace {

std::vector<void (*)()>& CleanUps() {
    static std::vector<void (*)()> cleanUps;
    return cleanUps;
}

} // namespace

void AtEndOfRun(void (*cleanUp)()) {
    CleanUps().push_back(cleanUp);
}

void EndRun() {
    while (!CleanUps().empty()) {
        const auto cleanUp = CleanUps().back();
        CleanUps().pop_back();
        cleanUp();
    }
}
