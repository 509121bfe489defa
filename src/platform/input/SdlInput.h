#pragma once

#include <cstdint>
#include <map>
#include <optional>

union SDL_Event;

/// The real devices: turns SDL's events into `InputEvent`s, and carries rumble and the pointer's visibility back.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;

    void Update();

private:
    void Translate(const SDL_Event& event);
    void TranslateFinger(const SDL_Event& event);
    void UpdateRumble();
    void LearnWindowSystemClock(std::uint32_t now, std::uint32_t time);
    float AgoOnWindowSystemClock(std::uint32_t now, std::uint32_t time) const;

    /// Milliseconds: a later message that lies further behind than this says that a clock was set anew.
    static constexpr std::int64_t CLOCK_JUMP = 1000;

    std::map<std::int64_t, int> _fingers; ///< SDL's ids are too wide for ours.
    int _nextFinger = 0;
    int _rumblingGamepad = -1;
    float _rumble = 0;
    std::optional<std::int64_t> _windowSystemOffset; ///< SDL's milliseconds less the window system's.
};
