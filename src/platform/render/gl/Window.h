#pragma once

#include "platform/render/Screen.h"

#include <optional>

struct SDL_Window;

/// The window, or a hidden surface that needs no display, with its OpenGL ES 3.0 context.
class Window {
public:
    /// Throws `std::runtime_error`, saying what is missing.
    Window(bool offscreen, int width, int height);
    ~Window();
    Window(const Window&) = delete;

    /// In pixels, with the refresh rate of the display that it is on.
    Resolution Size() const;
    Resolution DesktopSize() const;
    float PixelsPerPoint() const;
    bool IsFullScreen() const;
    std::vector<Resolution> DisplayModes() const;
    /// False if the display cannot do it.
    bool SetMode(int width, int height, bool fullScreen);

    void SetVerticalSync(bool on);
    void Swap();

private:
    void Open(bool offscreen, int width, int height);
    [[noreturn]] void Fail(const char* what);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _videoStarted = false;
};
