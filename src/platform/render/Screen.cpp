/*
 * Keeps the run's picture settings in one `ScreenState`, and passes size, mode and vertical sync
 * on to the shown window, if there is one. A change of mode goes through `TryMode`, which checks
 * it, asks the window and only then stores it. `FollowWindow` has the last word, as it overwrites
 * the stored size and mode with the window's own.
 */
#include "platform/render/Screen.h"

#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/render/gl/Video.h"

namespace {

constexpr int LARGEST_SIDE = 8192;
constexpr Resolution PRETEND_MODES[] = {{1024, 768, 60}, {1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};

struct ScreenState {
    Resolution size{Engine::Settings().width, Engine::Settings().height, 60};
    bool fullScreen = false;
    int qualityLevel = Screen::HIGHEST_QUALITY;
    int antiAliasing = 4;
    int targetFrameRate = 0;
    bool verticalSync = true;
};

ScreenState& State() {
    return PerRun<ScreenState>();
}

Window* ShownWindow() {
    return PerRun<Video>().Shown();
}

bool IsPossible(int width, int height, bool fullScreen) {
    if (std::min(width, height) < 1 || std::max(width, height) > LARGEST_SIDE)
        return false;
    const auto matches = [&](Resolution mode) { return mode.width == width && mode.height == height; };
    // Full screen needs one of the display's modes, compared by size alone; a window may have any
    // size within the limits. On the pretend display 1600x900 works both ways, but 1600x1000 only
    // in a window.
    return !fullScreen || std::ranges::any_of(Screen::Resolutions(), matches);
}

bool TryMode(int width, int height, bool fullScreen) {
    if (!IsPossible(width, height, fullScreen))
        return false;
    ScreenState& state = State();
    if (Window* window = ShownWindow(); window && !window->SetMode(width, height, fullScreen)) {
        // The state still holds the last good mode here, so the window can be put back to it.
        window->SetMode(state.size.width, state.size.height, state.fullScreen);
        return false;
    }
    state.size = {width, height, state.size.refreshRate};
    state.fullScreen = fullScreen;
    // The window may have settled on another size than the one asked for. With no window this does
    // nothing, and the request stands.
    Screen::FollowWindow();
    return true;
}

} // namespace

int Screen::Width() {
    return State().size.width;
}

int Screen::Height() {
    return State().size.height;
}

float Screen::Aspect() {
    return static_cast<float>(Width()) / static_cast<float>(Height());
}

float Screen::PixelsPerPoint() {
    return ShownWindow() ? ShownWindow()->PixelsPerPoint() : 1;
}

std::vector<Resolution> Screen::Resolutions() {
    return ShownWindow() ? ShownWindow()->DisplayModes()
                         : std::vector(std::begin(PRETEND_MODES), std::end(PRETEND_MODES));
}

Resolution Screen::CurrentResolution() {
    return State().size;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (!TryMode(width, height, fullScreen))
        Log::Warning("The display cannot show {}x{}{}; staying at {}x{}.", width, height,
                     fullScreen ? " in full screen" : "", Width(), Height());
}

bool Screen::IsFullScreen() {
    return State().fullScreen;
}

void Screen::SetFullScreen(bool fullScreen) {
    if (fullScreen == IsFullScreen())
        return;
    // Entering full screen takes the desktop's size, or with no window the last pretend mode,
    // 1920x1080. Leaving it keeps the current size.
    const Resolution desktop = ShownWindow() ? ShownWindow()->DesktopSize() : Resolutions().back();
    const Resolution size = fullScreen ? desktop : CurrentResolution();
    SetResolution(size.width, size.height, fullScreen);
}

int Screen::QualityLevel() {
    return State().qualityLevel;
}

void Screen::SetQualityLevel(int level) {
    State().qualityLevel = ClampInt(level, 0, HIGHEST_QUALITY);
}

int Screen::AntiAliasing() {
    return State().antiAliasing;
}

void Screen::SetAntiAliasing(int samples) {
    // One sample for each pixel is the same as no anti-aliasing, so 1, 0 and negative counts are
    // all stored as 0.
    State().antiAliasing = samples > 1 ? samples : 0;
}

int Screen::TargetFrameRate() {
    return State().targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = std::max(framesPerSecond, 0);
}

bool Screen::IsVerticalSync() {
    return State().verticalSync;
}

void Screen::SetVerticalSync(bool on) {
    State().verticalSync = on;
    if (Window* window = ShownWindow())
        window->SetVerticalSync(on);
}

Resolution Screen::FitWithin(Resolution wanted, Resolution room) {
    if (room.width <= 0 || room.height <= 0 || (wanted.width <= room.width && wanted.height <= room.height))
        return wanted;
    // The tighter side sets the scale for both, which keeps the proportions: 2000x1000 within
    // 1000x800 takes the smaller of 0.5 and 0.8, and becomes 1000x500.
    const float scale = std::min(static_cast<float>(room.width) / static_cast<float>(wanted.width),
                                 static_cast<float>(room.height) / static_cast<float>(wanted.height));
    // Rounding down keeps each side within the room. The minimum of 1 keeps a very long, thin
    // shape from losing its short side.
    const auto shrunk = [scale](int side) { return std::max(1, static_cast<int>(std::floor(side * scale))); };
    return {shrunk(wanted.width), shrunk(wanted.height), wanted.refreshRate};
}

void Screen::FollowWindow() {
    if (const Window* window = ShownWindow()) {
        State().size = window->Size();
        State().fullScreen = window->IsFullScreen();
    }
}
