/*
 * Reads the time and kind of the X11 messages that SDL passes on, by which `SdlInput` dates its
 * key events. In a build without X11 both functions report that there is nothing.
 */
#include "platform/input/WindowSystemTimes.h"

// Apart from the rest of the input: the window system's own header defines names, such as "None", that ours use.
#include <SDL.h>
#include <SDL_syswm.h>

std::optional<std::uint32_t> WindowSystemTime(const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11)
    // The message is a union, so its X11 part may be read only once the subsystem is known.
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    const XEvent& message = event.syswm.msg->msg.x11.event;
    // Each kind of X event keeps its time in a structure of its own. The server counts in 32 bits,
    // so the cast loses nothing.
    switch (message.type) {
    case KeyPress:
    case KeyRelease: return static_cast<std::uint32_t>(message.xkey.time);
    case ButtonPress:
    case ButtonRelease: return static_cast<std::uint32_t>(message.xbutton.time);
    case MotionNotify: return static_cast<std::uint32_t>(message.xmotion.time);
    default: return std::nullopt;
    }
#else
    (void)event;
    return std::nullopt;
#endif
}

bool IsKeyMessage(const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const int type = event.syswm.msg->msg.x11.event.type;
    return type == KeyPress || type == KeyRelease;
#else
    (void)event;
    return false;
#endif
}
