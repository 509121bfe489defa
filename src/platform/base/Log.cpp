/*
 * Filters lines by level and verbosity, and sends what passes to the listener or else to the
 * terminal. The throttled and detailed variants decide first whether to show a line and then hand
 * it to Write. Verbosity and listener are plain statics that outlast a run, while the throttles
 * live in PerRun and start afresh with each.
 */
#include "platform/base/Log.h"

#include "platform/base/PerRun.h"
#include "platform/base/Time.h"

#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>

namespace Log {
namespace {

constexpr double OFTEN_INTERVAL = 1; ///< Seconds of unscaled game time.

struct Throttle {
    double shownAt = 0;
    int dropped = 0;
};

/// By the address of the format, which is one for each place that logs, however its arguments differ.
using Throttles = std::unordered_map<const char*, Throttle>;

int verbosity = 0;
Listener redirected;

} // namespace

void SetVerbose(int level) {
    verbosity = level;
}

void Redirect(Listener listener) {
    redirected = std::move(listener);
}

void Print(Level level, std::string_view line) {
    // Tested here as well as in Write, since Print can be called directly.
    if (level == Level::Info && verbosity < 1)
        return;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(level == Level::Info ? stdout : stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()),
                 line.data());
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    // A listener gets plain lines even at verbosity 0. Formatting is left until the line is known
    // to go somewhere.
    if (redirected)
        redirected(level, fmt::vformat(format, arguments));
    else if (level != Level::Info || verbosity >= 1)
        Print(level, fmt::vformat(format, arguments));
}

void WriteOften(fmt::string_view format, fmt::format_args arguments) {
    if (verbosity >= 2)
        return Write(Level::Info, format, arguments);
    if (verbosity < 1 && !redirected)
        return;

    const double now = Time::PreciseUnscaledNow();
    const auto [entry, first] = PerRun<Throttles>().try_emplace(format.data(), Throttle{.shownAt = now});
    Throttle& throttle = entry->second;
    // With lines of one format at 0, 0.4, 0.8 and 1.1 seconds, the first is shown, two are
    // dropped, and the last is shown with "(and 2 more like it)".
    if (!first && now - throttle.shownAt < OFTEN_INTERVAL) {
        ++throttle.dropped;
        return;
    }
    const int dropped = std::exchange(throttle.dropped, 0);
    throttle.shownAt = now;
    if (dropped == 0)
        return Write(Level::Info, format, arguments);
    const std::string line = fmt::vformat(format, arguments);
    // The finished line goes in as an argument, so braces in its text are not read as a format.
    Write(Level::Info, "{} (and {} more like it)", fmt::make_format_args(line, dropped));
}

void WriteDetail(fmt::string_view format, fmt::format_args arguments) {
    if (verbosity >= 2)
        Write(Level::Info, format, arguments);
}

} // namespace Log
