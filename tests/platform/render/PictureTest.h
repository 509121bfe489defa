#pragma once

#include "platform/content/Content.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "support/WorldTest.h"

/// A world that is really drawn, offscreen, at 100 by 100 pixels. It has the model "picture_cube": white, one unit
/// wide.
class PictureTest : public WorldTest {
protected:
    PictureTest() {
        settings.video = EngineSettings::Video::Offscreen;
        settings.width = settings.height = 100;
        Restart();
        Content::AddFile("models/picture_cube.model", "model picture_cube\n  box #ffffff 1\n");
    }

    /// Draws a new picture, and gives one pixel of it.
    static Color Pixel(int x, int y) { return Graphics::Capture().At(x, y); }
};

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << color.r << ", " << color.g << ", " << color.b;
}

MATCHER_P(Shows, wanted, "shows " + testing::PrintToString(wanted)) {
    const Color error = arg - wanted;
    return std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) < 0.04f;
}
