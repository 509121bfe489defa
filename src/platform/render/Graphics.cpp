/*
 * Opens the video that the settings ask for and draws through one painter per run. `Start` must
 * come first: without a painter, `GetPainter` throws. `Draw`, `Capture` and `Present` share
 * `DrawScreen`, which takes the size and sample count from `Screen`; `Present` then copies the
 * picture to the window, swaps and waits.
 */
#include "platform/render/Graphics.h"

#include "platform/app/Engine.h"
#include "platform/base/PerRun.h"
#include "platform/render/gl/Video.h"
#include "platform/render/materials/Shader.h"

#include <chrono>
#include <thread>

namespace {

/// Holds frames to the target rate. It is the one place where drawing looks at the wall clock.
struct FramePacer {
    using Clock = std::chrono::steady_clock;

    Clock::time_point due = Clock::now();

    void Wait(int framesPerSecond) {
        // At 50 frames a second each frame is due 20 ms after the last. After a late frame the due
        // time moves up to now, so lost time is not made up by a burst of quick frames. The rate
        // must be above 0, which `Present` checks.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due);
    }
};

Painter& GetPainter() {
    std::optional<Painter>& painter = PerRun<Video>().painter;
    if (!painter)
        throw std::logic_error("Nothing can be drawn: the engine runs with no video.");
    return *painter;
}

const RenderTarget& DrawScreen() {
    return GetPainter().DrawScreen(Screen::Width(), Screen::Height(), Screen::AntiAliasing());
}

} // namespace

void Graphics::Start() {
    const EngineSettings& settings = Engine::Settings();
    if (settings.video == EngineSettings::Video::None)
        return;
    Video& video = PerRun<Video>();
    video.window.emplace(settings.video == EngineSettings::Video::Offscreen, settings.width, settings.height);
    video.onScreen = settings.video == EngineSettings::Video::Window;
    video.painter.emplace();
    if (!video.painter->Compiles(Shader::Named("Lit")))
        throw std::runtime_error("Nothing can be drawn, as the basic shader does not compile.");
    Screen::FollowWindow();
    // Writes the stored setting back to itself, so that the newly opened window takes it over.
    Screen::SetVerticalSync(Screen::IsVerticalSync());
}

bool Graphics::IsAvailable() {
    return PerRun<Video>().painter.has_value();
}

void Graphics::Draw() {
    DrawScreen();
    glFinish();
}

Image Graphics::Capture() {
    return DrawScreen().Read();
}

void Graphics::CheckShaders() {
    GetPainter().Cache().CompileEverything();
}

DrawStats Graphics::Stats() {
    return IsAvailable() ? GetPainter().Stats() : DrawStats{};
}

void Graphics::DrawToTexture(const Camera& camera) {
    GetPainter().DrawToTexture(camera);
}

void Graphics::Present() {
    Window* window = PerRun<Video>().Shown();
    if (!window)
        return;
    // Comes before drawing, so that the picture has the size that the window has now.
    Screen::FollowWindow();
    DrawScreen().CopyToWindow();
    window->Swap();
    if (Screen::TargetFrameRate() > 0)
        PerRun<FramePacer>().Wait(Screen::TargetFrameRate());
}
