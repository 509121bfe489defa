#pragma once

#include <cstdint>
#include <map>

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

    std::map<std::int64_t, int> _fingers; ///< SDL's ids are too wide for ours.
    int _nextFinger = 0;
    int _rumblingGamepad = -1;
    float _rumble = 0;
};
