#pragma once

namespace NuvPlatformSettings {

/// The saved quality level.
int GetQualitySetting();
bool GetEnableShadows();

} // namespace NuvPlatformSettings
