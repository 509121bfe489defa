#pragma once

#include "platform/base/Log.h"

/// Logs a ready-made text, braces and all.
namespace DebugLogWrapper {

inline void Log(std::string_view message) {
    ::Log::Info("{}", message);
}
inline void LogWarning(std::string_view message) {
    ::Log::Warning("{}", message);
}
inline void LogError(std::string_view message) {
    ::Log::Error("{}", message);
}

} // namespace DebugLogWrapper
