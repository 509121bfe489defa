#include "platform/base/Log.h"

#include <cstdio>

namespace Log {
namespace {

bool isVerbose = false;
Listener redirected;

} // namespace

void SetVerbose(bool verbose) {
    isVerbose = verbose;
}

void Redirect(Listener listener) {
    redirected = std::move(listener);
}

void Print(Level level, std::string_view line) {
    if (level == Level::Info && !isVerbose)
        return;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(level == Level::Info ? stdout : stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()),
                 line.data());
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    if (redirected)
        redirected(level, fmt::vformat(format, arguments));
    else if (level != Level::Info || isVerbose)
        Print(level, fmt::vformat(format, arguments));
}

} // namespace Log
