#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// Text lines at three levels. Plain lines show only when verbose; warnings and errors go to standard error.
namespace Log {

enum class Level { Info, Warning, Error };

using Listener = std::function<void(Level, std::string_view)>;

void SetVerbose(bool verbose);

/// Sends every line to `listener` in place of the terminal, until it is replaced by an empty one.
void Redirect(Listener listener);

/// Writes to the terminal even while lines are redirected.
void Print(Level level, std::string_view line);

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

} // namespace Log
