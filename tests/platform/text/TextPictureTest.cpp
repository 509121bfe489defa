/*
 * Renders text and reads back single pixels to judge edges, outline, fading, images and colour
 * over time. The positions are chosen around a middle at 50.
 */
#include "../render/PictureTest.h"
#include "platform/text/StyledText.h"

namespace {

using TextPictureTest = PictureTest;

/// The view is one unit wide, so the letter is many times the size of its distance field.
constexpr const char* HUGE_LETTER = R"(
- {name: Camera, at: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 0.5}}
- {name: Text, StyledText: {text: "<c=#ff0000>I", size: 4, outline: 0.04, outlineColor: "#0000ff"}})";

TEST_F(TextPictureTest, AHugeLetterHasCrispEdgesAnOutlineAndFades) {
    Load(HUGE_LETTER);
    const Image picture = Graphics::Capture();
    int red = 0, blue = 0, blended = 0;
    for (int x = 0; x < picture.width; ++x) {
        const Color color = picture.At(x, 50);
        red += testing::Value(color, Shows(Color::RED));
        blue += testing::Value(color, Shows(Color::BLUE));
        // Red and blue in one pixel without green mark a soft border between fill and outline.
        blended += color.g < 0.04f && color.r > 0.04f && color.b > 0.04f;
    }
    EXPECT_GT(red, 35);
    // The outline is 0.04 of size 4, thus 0.16 units or 16 pixels on each side of the letter, 32
    // in all.
    EXPECT_NEAR(blue, 32, 4);
    EXPECT_LE(blended, 2);

    StyledText& text = Named<StyledText>("Text");
    text.color.a = 0.5f;
    EXPECT_GT(Pixel(50, 50).g, 0.05f);
    text.Undraw();
    RunFor(0.1f);
    EXPECT_THAT(Pixel(50, 50), Shows(picture.At(0, 50)));
}

TEST_F(TextPictureTest, AnImageIsALineTallAndAShimmerChangesWithTime) {
    Load(R"(
- {name: Camera, at: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 1, clear: Color}}
- {name: Text, StyledText: {text: "<quad=picture_cube>"}})");
    // Rows 30 and 70 must hit the image and rows 20 and 80 miss it, so it is between 40 and 60
    // pixels tall.
    for (const int y : {30, 70})
        EXPECT_GT(Pixel(50, y).r, 0.5f) << y;
    for (const int y : {20, 80})
        EXPECT_THAT(Pixel(50, y), Shows(Color::BLACK)) << y;

    Named<StyledText>("Text").SetText("<c=rainbow>I");
    const Color before = Pixel(50, 50);
    RunFor(1);
    EXPECT_THAT(Pixel(50, 50), testing::Not(Shows(before)));
}

} // namespace
