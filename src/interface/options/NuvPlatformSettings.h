#pragma once

namespace NuvPlatformSettings {

/// The saved quality level, or -1 before the preferences are loaded.
int GetQualitySetting();
bool GetEnableShadows();

} // namespace NuvPlatformSettings
