/*
 * Runs the engine with a real SDL window on the offscreen driver, then resizes it, asks for a mode
 * it must refuse, and feeds it system events through SDL's own queue.
 */
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "support/WorldTest.h"

#include <SDL2/SDL.h>

namespace {

/// A run as the player has it, but on SDL's stand-in for a display.
class WindowTest : public WorldTest {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        settings.video = EngineSettings::Video::Window;
        settings.width = 400;
        settings.height = 300;
        // SDL reads the driver's name when its video starts, so the variable and the settings come
        // before this restart.
        Restart();
        Load("[{Camera: {}}]");
    }
    ~WindowTest() override { unsetenv("SDL_VIDEODRIVER"); }

    void Report(SDL_Event event) {
        SDL_PushEvent(&event);
        // The event only waits in the queue until a frame runs and takes it out.
        RunFrames();
    }
};

TEST_F(WindowTest, ItIsResizedRefusesAModeThatTheDisplayLacksAndHearsTheSystem) {
    Screen::SetResolution(500, 320, false);
    RunFrames();
    Screen::SetResolution(777, 333, true);
    RunFrames();
    // The refused mode leaves the earlier 500x320 window as it was, neither resized nor full
    // screen.
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("staying at 500x320")));
    EXPECT_EQ(Screen::Width(), 500);
    EXPECT_FALSE(Screen::IsFullScreen());

    Report({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(Input::HasFocus());
    Report({.type = SDL_QUIT});
    EXPECT_TRUE(Engine::IsQuitRequested());
}

} // namespace
