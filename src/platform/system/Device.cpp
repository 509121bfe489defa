/*
 * Answers questions about the machine through SDL and the C++ library. The platform is settled at
 * compile time, while battery and clock are asked of the system only when the engine runs with a
 * window. Otherwise the battery level stays empty and the time is a constant.
 */
#include "platform/system/Device.h"

#include "platform/app/Engine.h"
#include "platform/base/PerRun.h"
#include "platform/base/Time.h"

#include <SDL.h>

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

bool IsRealRun() {
    return Engine::Settings().video == EngineSettings::Video::Window;
}

/// Asking the system is slow, and the game asks every frame.
struct BatteryReading {
    std::optional<float> level;
    // Zero makes the first call count as stale.
    double staleAt = 0;
};

/// Judged by how the user's locale writes one in the afternoon.
bool UsesTwelveHourClock() {
    std::tm afternoon{};
    // Minutes and seconds stay zero, so "13" can come only from the hour: 13:00:00 against
    // 01:00:00 PM.
    afternoon.tm_hour = 13;
    std::ostringstream text;
    try {
        // The locale is set on this stream alone; the program's global one is unchanged.
        text.imbue(std::locale(""));
    } catch (const std::runtime_error&) {
        return false; // The environment names a locale that is not installed.
    }
    text << std::put_time(&afternoon, "%X");
    return text.str().find("13") == std::string::npos;
}

} // namespace

RuntimePlatform Device::Platform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__IPHONEOS__)
    return RuntimePlatform::IPhone;
#elif defined(__MACOSX__)
    return RuntimePlatform::MacOS;
#elif defined(__WINDOWS__)
    return RuntimePlatform::Windows;
#else
    return RuntimePlatform::Linux;
#endif
}

std::string Device::Model() {
    return SDL_GetPlatform();
}

std::optional<float> Device::BatteryLevel() {
    constexpr double SECONDS_BETWEEN_READINGS = 10;
    BatteryReading& reading = PerRun<BatteryReading>();
    if (IsRealRun() && Time::PreciseUnscaledNow() >= reading.staleAt) {
        // SDL also reports -1 when it cannot tell the charge, so both cases end as no level; 55
        // becomes 0.55.
        int percent = -1;
        SDL_GetPowerInfo(nullptr, &percent);
        reading.level = percent < 0 ? std::nullopt : std::optional(static_cast<float>(percent) / 100);
        reading.staleAt = Time::PreciseUnscaledNow() + SECONDS_BETWEEN_READINGS;
    }
    return reading.level;
}

std::string Device::LocalTimeText() {
    if (!IsRealRun())
        return "10:15 AM";
    const std::time_t now = std::time(nullptr);
    std::ostringstream text;
    // The dash drops the leading zero: five past nine is "9:05 AM", but "09:05" on a 24-hour
    // clock.
    text << std::put_time(std::localtime(&now), UsesTwelveHourClock() ? "%-I:%M %p" : "%H:%M");
    return text.str();
}

std::filesystem::path Device::UserDataDirectory(const char* application) {
    // SDL allocates the path, so SDL_free must release it. Null becomes an empty path.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", application), SDL_free);
    return path ? path.get() : "";
}
