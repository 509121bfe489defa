#pragma once

#include "platform/system/Device.h"

#include <vector>

/// Which platform and store edition the game runs as. Either can be spoofed, to see another's texts and layouts.
namespace ApplicationUtil {

enum class SKU {
    Undefined,
    Standalone_Windows,
    Standalone_Mac,
    Steam_Windows,
    Steam_Mac,
    GOG_Windows,
    GOG_Mac,
    MacAppStore,
    iOS,
    Android,
    tvOS,
    PS4,
    XBOXOne,
    Switch,
};

struct Spoofing {
    bool debugSpoofPlatform = false;
    RuntimePlatform debugPlatform = RuntimePlatform::MacOS;
    bool debugSpoofSKU = false;
    SKU debugSKU = SKU::Undefined;
};

Spoofing& spoofing();

RuntimePlatform platform();
SKU sku();
bool IsRunningPlatform(const std::vector<RuntimePlatform>& platforms);

bool IsDesktop();
bool IsMobile();
bool IsConsole();

} // namespace ApplicationUtil
