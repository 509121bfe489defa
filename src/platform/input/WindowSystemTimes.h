#pragma once

#include <cstdint>
#include <optional>

union SDL_Event;

/// When the window system saw a key, a button or a motion, in its own milliseconds, for a message that SDL passes on
/// from it. SDL stamps its own events only when the game reads them, once a frame, which loses when, within the frame,
/// a key went down or up.
std::optional<std::uint32_t> WindowSystemTime(const SDL_Event& event);
/// Whether that time is of a key.
bool IsKeyMessage(const SDL_Event& event);
