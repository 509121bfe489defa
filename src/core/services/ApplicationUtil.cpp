/*
 * Answers which platform and store edition the game counts as. platform() and sku() each look at
 * the shared Spoofing record first and ask the device otherwise, and the three kind tests build on
 * platform().
 */
#include "core/services/ApplicationUtil.h"

#include "platform/base/PerRun.h"

#include <algorithm>

namespace ApplicationUtil {

Spoofing& spoofing() {
    return PerRun<Spoofing>();
}

RuntimePlatform platform() {
    return spoofing().debugSpoofPlatform ? spoofing().debugPlatform : Device::Platform();
}

// Reads the device itself and not platform(), so the two spoofs are independent. On Windows with
// debugPlatform set to IPhone, IsMobile() is true while sku() stays Standalone_Windows.
SKU sku() {
    if (spoofing().debugSpoofSKU)
        return spoofing().debugSKU;
    switch (Device::Platform()) {
    case RuntimePlatform::Windows: return SKU::Standalone_Windows;
    case RuntimePlatform::MacOS: return SKU::Standalone_Mac;
    case RuntimePlatform::IPhone: return SKU::iOS;
    case RuntimePlatform::Android: return SKU::Android;
    case RuntimePlatform::TvOS: return SKU::tvOS;
    case RuntimePlatform::PS4: return SKU::PS4;
    case RuntimePlatform::XboxOne: return SKU::XBOXOne;
    case RuntimePlatform::Switch: return SKU::Switch;
    case RuntimePlatform::Linux: break;
    }
    return SKU::Undefined;
}

bool IsRunningPlatform(const std::vector<RuntimePlatform>& platforms) {
    return std::ranges::find(platforms, platform()) != platforms.end();
}

// Desktop is whatever the other two tests reject, so Linux counts here although its SKU is
// Undefined.
bool IsDesktop() {
    return !IsMobile() && !IsConsole();
}

bool IsMobile() {
    return platform() == RuntimePlatform::IPhone || platform() == RuntimePlatform::Android;
}

bool IsConsole() {
    using enum RuntimePlatform;
    return platform() == TvOS || platform() == PS4 || platform() == XboxOne || platform() == Switch;
}

} // namespace ApplicationUtil
