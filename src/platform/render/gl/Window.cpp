/*
 * Opens an SDL window, or a hidden one for offscreen use, with an OpenGL ES 3.0 context, and
 * answers questions about its size and display. The constructor starts the video subsystem and
 * then creates the window and the context; a failure at any of these steps goes through `Fail`,
 * which undoes the earlier ones and throws. Sizes come in two units: the window system's points,
 * in which SDL sizes windows, and pixels, in which the picture is drawn.
 */
#include "platform/render/gl/Window.h"

#include "platform/app/Engine.h"
#include "platform/math/Math.h"

#include <SDL.h>

#include <stdexcept>

namespace {

constexpr int SMALLEST_WIDTH = 320, SMALLEST_HEIGHT = 200;

/// With no display, SDL falls back on a driver that shows nothing. That is fine only when it was asked for.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment counts as asked for, so it is accepted even if it shows
    // nothing.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// The room for a window on that display, in the window system's units: without the task bar and the like.
Resolution Room(int display) {
    SDL_Rect bounds{};
    return SDL_GetDisplayUsableBounds(display, &bounds) == 0 ? Resolution{bounds.w, bounds.h} : Resolution{};
}

} // namespace

// SDL reads these hints while video starts, so they must be set before `SDL_InitSubSystem`.
Window::Window(bool offscreen, int width, int height) {
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Without a window nothing reads SDL's quit event, so Ctrl+C must keep its usual meaning.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");

    _videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!_videoStarted)
        Fail("No display was found");
    if (!offscreen && FellBackOnNoDisplay()) {
        // SDL itself started without an error here, so this supplies the reason that `Fail` puts
        // in its message.
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("No display was found");
    }
    Open(offscreen, width, height);
}

Window::~Window() {
    Close();
}

// The attributes must be set before the window is created, since SDL chooses the window's pixel
// format from them.
void Window::Open(bool offscreen, int width, int height) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // Only finished pictures are copied to the window.

    const Uint32 kind = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A centred window opens on the first display.
    const Resolution size = offscreen ? Resolution{width, height} : Screen::FitWithin({width, height}, Room(0));
    _window = SDL_CreateWindow(Engine::Settings().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, SDL_WINDOW_OPENGL | kind);
    // A missing window skips the context too, so the one check below catches both failures.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        Fail("OpenGL ES 3.0 is not available");
    SDL_SetWindowMinimumSize(_window, SMALLEST_WIDTH, SMALLEST_HEIGHT);
}

// The message is built before `Close`, whose SDL calls could replace the error text. `Close` has
// to be called here because a constructor that throws never runs its class's destructor.
void Window::Fail(const char* what) {
    const std::string message = fmt::format("{} ({}).", what, SDL_GetError());
    Close();
    throw std::runtime_error(message);
}

// Releases in the reverse order of creation, and only what was obtained, so it works after a
// partial start. It does not reset the members, so it must run once only: either from `Fail`
// during construction or from the destructor.
void Window::Close() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    if (_videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Resolution Window::Size() const {
    Resolution size;
    SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
    // A side of 0 is raised to 1, so that a ratio of the sides stays finite. The refresh rate is 0
    // if SDL does not know it.
    return {std::max(size.width, 1), std::max(size.height, 1), mode.refresh_rate};
}

Resolution Window::DesktopSize() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
    return {mode.w, mode.h, mode.refresh_rate};
}

float Window::PixelsPerPoint() const {
    int points = 0, pixels = 0;
    SDL_GetWindowSize(_window, &points, nullptr);
    SDL_GL_GetDrawableSize(_window, &pixels, nullptr);
    // A drawable 2560 pixels wide in a window 1280 points wide gives 2. If either width is 0, the
    // scale is taken as 1.
    return points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1;
}

bool Window::IsFullScreen() const {
    // SDL's desktop full screen includes this bit, so the test covers both kinds of full screen.
    return SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN;
}

std::vector<Resolution> Window::DisplayModes() const {
    const int display = SDL_GetWindowDisplayIndex(_window);
    std::vector<Resolution> modes;
    // SDL lists the largest modes first, so counting down returns the smallest first. An error
    // gives a negative count and thus an empty list.
    for (int i = SDL_GetNumDisplayModes(display) - 1; i >= 0; --i)
        if (SDL_DisplayMode mode{}; SDL_GetDisplayMode(display, i, &mode) == 0)
            modes.push_back({mode.w, mode.h, mode.refresh_rate});
    return modes;
}

bool Window::SetMode(int width, int height, bool fullScreen) {
    if (!fullScreen) {
        // Full screen has to end first, so that the new size applies to the ordinary window.
        if (SDL_SetWindowFullscreen(_window, 0) != 0)
            return false;
        // The request is in pixels but SDL takes points: 1920 pixels at a scale of 2 become 960
        // points. The result is then fitted to the room on the window's current display.
        const Vector2 points = glm::round(Vector2(width, height) / PixelsPerPoint());
        const Resolution size = Screen::FitWithin({static_cast<int>(points.x), static_cast<int>(points.y)},
                                                  Room(SDL_GetWindowDisplayIndex(_window)));
        SDL_SetWindowSize(_window, size.width, size.height);
        return true;
    }
    // At the desktop's own size the window simply covers the desktop, and the display need not
    // change its mode.
    if (const Resolution desktop = DesktopSize(); width == desktop.width && height == desktop.height)
        return SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    // The format and refresh rate stay 0, which leaves their choice to SDL. The mode is set before
    // full screen begins, so that the switch uses it.
    const SDL_DisplayMode mode{.w = width, .h = height};
    return SDL_SetWindowDisplayMode(_window, &mode) == 0 &&
           SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN) == 0;
}

void Window::SetVerticalSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
}
