#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// Text lines at three levels. Plain lines show only when verbose; warnings and errors go to standard error.
namespace Log {

enum class Level { Info, Warning, Error };

using Listener = std::function<void(Level, std::string_view)>;

/// 0 shows no plain lines; 1 shows them, but `Often` ones at most once a second and no `Detail` ones; 2 shows all.
void SetVerbose(int verbosity);

/// Sends every line to `listener` in place of the terminal, until it is replaced by an empty one.
void Redirect(Listener listener);

/// Writes to the terminal even while lines are redirected.
void Print(Level level, std::string_view line);

void Write(Level level, fmt::string_view format, fmt::format_args arguments);
/// Below verbosity 2, drops a line whose format was shown less than a second of unscaled game time ago. The next one
/// that is shown says how many were dropped.
void WriteOften(fmt::string_view format, fmt::format_args arguments);
void WriteDetail(fmt::string_view format, fmt::format_args arguments);

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Info, format, fmt::make_format_args(arguments...));
}

/// A plain line from a place that can run every frame, step or contact.
template <class... Arguments>
void Often(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    WriteOften(format, fmt::make_format_args(arguments...));
}

/// A plain line that dumps a whole record, or is otherwise only worth reading while chasing one fault.
template <class... Arguments>
void Detail(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    WriteDetail(format, fmt::make_format_args(arguments...));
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
