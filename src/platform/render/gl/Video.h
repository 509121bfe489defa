#pragma once

#include "platform/render/gl/Painter.h"
#include "platform/render/gl/Window.h"

/// The run's video, which is `PerRun`. With no video it stays empty.
struct Video {
    std::optional<Window> window;
    std::optional<Painter> painter; ///< After the window, so that it goes while there is still a context.
    bool onScreen = false;

    /// The window that the player sees, or null.
    Window* Shown() { return onScreen ? &*window : nullptr; }
};
