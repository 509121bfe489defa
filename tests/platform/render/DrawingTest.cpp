/*
 * Draws small scenes written as text and checks the colours of single pixels, whole pictures and
 * the numbers of draw calls and triangles. Pictures are 100 pixels square with row 0 at the
 * bottom. In the two standard views the origin is at pixel (50, 50) and a unit is ten pixels, so x
 * = 2.5 is seen in column 75. Pixel and Capture draw the scene as it stands, and Graphics::Stats()
 * is read after them because it speaks of the latest picture. Some tests run frames between
 * pictures, since a still view may be kept and reused.
 */
#include "platform/render/PictureTest.h"

#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/effects/ColorOverlay.h"
#include "platform/render/effects/DepthOfField.h"
#include "platform/render/materials/Texture.h"
#include "platform/render/renderers/Renderer.h"

#include <fstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Drawing : public PictureTest {
protected:
    /// Ten pixels to the unit, looking along +z at the origin, on black.
    void LoadFlat(const std::string& objects) {
        Load("- {name: Eye, at: [0, 0, -10], Camera: {orthographic: true, clear: Color}}\n" + objects);
    }

    /// Ten pixels to the unit, looking down on white ground 8 units wide, over blue. The sun shines along +x at 45°.
    void LoadFromAbove(const std::string& objects) {
        // The camera's up is +z here, so a pixel's row tells z: row 80 is z = 3. The text ends
        // with a line break so that the objects can follow as further entries of the list.
        Load(R"(
- name: Eye
  at: [0, 20, 0]
  turn: [90, 0, 0]
  Camera: {orthographic: true, clear: Color, backgroundColor: "#0000ff"}
  Environment: {sunColor: "#ffffff", sunAngles: [45, 90]}
- {name: Ground, QuadRenderer: {size: 8, facing: Up, material: Ground}}
)" + objects);
    }
};

TEST_F(Drawing, ThePictureAgreesWithTheCamerasConversionsEvenForMirroredThings) {
    Load(R"(
- {name: Eye, at: [3, 6, -9], turn: [30, -15, 0], Camera: {clear: Color, viewport: [0.2, 0.1, 0.8, 0.7]}}
- {name: Red, at: [-3, 0, 1], model: picture_cube, MeshRenderer: {material: Unlit, color: "#ff0000"}}
- {name: Green, at: [4, 0, 0], scale: [-1, 1, 1], QuadRenderer: {size: 2, material: Unlit, color: "#00ff00"}}
- {name: Flat, scale: 0, model: picture_cube}
- {name: Lost, at: [inf, 0, 0], model: picture_cube}
)");
    // The centre of each renderer's bounds goes through the camera's own conversion, and the
    // picture must show that renderer there. Green is mirrored by its scale of -1, which turns its
    // winding round, and must still be seen from the front.
    for (const auto& [name, color] : {std::pair{"Red", Color::RED}, {"Green", Color::GREEN}}) {
        const Vector3 point = Named<Camera>("Eye").WorldToScreenPoint(Named<Renderer>(name).WorldBounds().center);
        EXPECT_THAT(Pixel(FloorToInt(point.x), FloorToInt(point.y)), Shows(color)) << name;
    }
    // Red and Green only: a thing with scale 0 and one at infinity must not reach the driver.
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);
}

TEST_F(Drawing, SeeThroughThingsSortByOrderThenDistanceThenFile) {
    LoadFlat(R"(
- {name: Near, at: [0, 0, 0], QuadRenderer: {size: 4, color: "#ff0000"}}
- {name: Far, at: [0, 0, 1], QuadRenderer: {size: 4, color: "#00ff00"}}
- {name: Later, at: [1.5, 0, 0], QuadRenderer: {color: "#0000ff80"}}
)");
    // Far stands later in the file but is farther away, so Near is drawn after it and covers it.
    EXPECT_THAT(Pixel(50, 50), Shows(Color::RED));
    // Later is as far away as Near, so the file's order decides and its half-transparent blue lies
    // over the red.
    EXPECT_THAT(Pixel(65, 50), Shows(Color{0.5f, 0, 0.5f}));
    Named<Renderer>("Far").order = 1;
    EXPECT_THAT(Pixel(50, 50), Shows(Color::GREEN));
}

TEST_F(Drawing, WhatIsDrawnOnlyWhereCoveredShowsOverWhatHidesItAndNowhereElse) {
    // The picture_cube model stands on its origin, so the wall covers y from -2 to 2. Ghost is
    // behind the wall but in front of Plain, so at column 30 something hides it and at column 70
    // nothing does.
    LoadFlat(R"(
- {name: Wall, at: [-2, -2, 0], scale: [2, 4, 1], model: picture_cube, MeshRenderer: {material: Unlit}}
- {name: Ghost, at: [0, 0, 2], QuadRenderer: {size: 8, material: {like: Unlit, coveredOnly: true}, color: "#ff0000"}}
- {name: Plain, at: [2, 0, 3], QuadRenderer: {size: 2, material: Unlit, color: "#00ff00"}}
)");
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_THAT(Pixel(30, 50), Shows(Color::RED)) << "over the wall that hides it, frame " << frame;
        EXPECT_THAT(Pixel(70, 50), Shows(Color::GREEN)) << "not over what lies behind it, frame " << frame;
        EXPECT_THAT(Pixel(50, 90), Shows(Color::BLACK)) << "not where nothing is, frame " << frame;
    }
    Named("Ghost").SetPosition({0, 0, -2});
    EXPECT_THAT(Pixel(30, 50), Shows(Color::WHITE)) << "in front of the wall, it is not covered";
}

TEST_F(Drawing, CopiesShareADrawCallUntilAPropertyOtherThanColourDiffers) {
    LoadFlat(R"(
- {name: A, at: [-3, 0, 0], model: picture_cube, MeshRenderer: {material: Unlit}}
- {name: B, at: [0, 0, 0], model: picture_cube, MeshRenderer: {material: Unlit}}
- {name: C, at: [3, 0, 0], model: picture_cube, MeshRenderer: {material: Unlit, color: "#00ff00"}}
- {name: OutOfSight, at: [30, 0, 0], model: picture_cube, MeshRenderer: {material: Unlit}}
)");
    // Sets the colour for A alone: B names the same material and must stay white.
    Named<Renderer>("A").GetMaterial()->SetColor(Color::RED);
    EXPECT_THAT(Pixel(20, 55), Shows(Color::RED));
    EXPECT_THAT(Pixel(50, 55), Shows(Color::WHITE));
    EXPECT_THAT(Pixel(80, 55), Shows(Color::GREEN));
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    // Three cubes of 12 triangles each. The one at x = 30 is outside the view, which ends at x =
    // 5, and must not be counted.
    EXPECT_EQ(Graphics::Stats().triangles, 36);

    // A tint in the property block is not the plain colour that copies may differ in, so C leaves
    // the shared call. It multiplies with C's green, giving half of it.
    Named<Renderer>("C").PropertyBlock().SetColor("_TintColor", Color::GREY);
    EXPECT_THAT(Pixel(80, 55), Shows(Color{0, 0.5f, 0}));
    EXPECT_EQ(Graphics::Stats().drawCalls, 2);
}

TEST_F(Drawing, AnInterfaceFarFromTheOriginDrawsExactlyAsAtItAndOverTheScene) {
    LoadFlat(R"(
- {name: Scene, QuadRenderer: {size: 20, material: Unlit, color: "#00ff00"}}
- name: Hud
  at: [0, 0, 64]
  layer: 15
  Camera: {orthographic: true, clear: Depth, depth: 1, cullingMask: [15], studioLight: true}
  children:
    - {name: Panel, at: [0.125, 0.375, 50], scale: [8, 2, 1], QuadRenderer: {size: [1, 2], properties: {_Radius: 2}}}
)");
    const Image atOrigin = Graphics::Capture();
    EXPECT_THAT(atOrigin.At(50, 50), Shows(Color::WHITE));
    // The panel is 8 by 4 units, with its left edge at -3.875. This pixel lies about 2.2 units in
    // from that edge, just past a corner of radius 2, and would be cut away if the scale of 8
    // widened the corner.
    EXPECT_THAT(atOrigin.At(33, 72), Shows(Color::WHITE)) << "the scale must not stretch the corner";
    // About 2.4 units from the centre of the top right corner's arc, so outside the radius of 2,
    // and the scene shows.
    EXPECT_THAT(atOrigin.At(88, 70), Shows(Color::GREEN));
    Named("Hud").SetPosition({0, 999, 999});
    // Near 999 neighbouring floats are about 0.00006 apart. The rounding must not change a single
    // byte.
    EXPECT_EQ(Graphics::Capture().bytes, atOrigin.bytes);
}

TEST_F(Drawing, ShadowsTintOnlyTheGroundAndOnlyOnce) {
    LoadFromAbove(R"(
- {name: Post, at: [1, 0, 0], scale: [1, 4, 1], model: picture_cube}
- {name: Second, at: [0, 0, 0], scale: [1, 4, 1], model: picture_cube}
- {name: OutOfSight, at: [-7, 0, 3], scale: [1, 6, 1], model: picture_cube}
)");
    // The post reaches from x = 0.5 to 1.5 and is 4 high, so under a sun at 45° its shadow runs on
    // to x = 5.5. Column 75 is x = 2.5, where the shadow of Second falls as well, and the shade
    // must not double.
    const Color shade = Pixel(75, 50);
    EXPECT_THAT(shade, Shows(Atmosphere().shadeColor * 1.08f));
    // The caster stands at x = -7, outside the view, but its shadow is 6 long and reaches x =
    // -0.5. Culling it along with its shadow would leave this pixel lit.
    EXPECT_THAT(Pixel(20, 80), Shows(shade));
    // x = 4.5 is within the shadow's reach but past the edge of the ground at 4, so the background
    // must stay as it is.
    EXPECT_THAT(Pixel(95, 50), Shows(Color::BLUE));
    EXPECT_THAT(Pixel(60, 50), Shows(Pixel(75, 20))) << "the top of a post is as sunlit as open ground";
    // The lowest quality level draws no shadows, so the shaded spot equals open ground.
    Screen::SetQualityLevel(0);
    EXPECT_THAT(Pixel(75, 50), Shows(Pixel(75, 20)));
}

TEST_F(Drawing, AStillViewIsKeptAndWhatMovesIsDrawnOverItAsInAFreshPicture) {
    LoadFromAbove(R"(
- {name: Post, at: [1, 0, 0], scale: [1, 4, 1], model: picture_cube}
- {name: Mover, at: [-3, 0, 0], scale: [1, 0.1, 1], model: picture_cube}
)");
    const Color ground = Pixel(20, 20), shade = Pixel(75, 50);
    const int everything = Graphics::Stats().drawCalls;
    for (int frame = 0; frame < 2; ++frame) {
        RunFrames(1);
        // Called for the drawing alone. A view has to be drawn standing still before it can be
        // kept.
        Pixel(0, 0);
    }
    EXPECT_LT(Graphics::Stats().drawCalls, everything) << "the ground and the post stood still, and are kept";

    // A slab, lower than shadows lie, into the post's shadow: the ground that it covers no longer takes shadow.
    Named("Mover").SetPosition({3, 0, 0});
    RunFrames(1);
    const Image kept = Graphics::Capture();
    EXPECT_THAT(kept.At(80, 50), Shows(Pixel(60, 50))) << "its top is as sunlit as the post's";
    EXPECT_THAT(kept.At(20, 50), Shows(ground)) << "where it stood";
    // The slab ends at x = 3.5 and this is x = 3.75, still within the shadow that ends at 5.5.
    EXPECT_THAT(kept.At(87, 50), Shows(shade)) << "beyond it the post's shadow goes on";

    // A turn of the camera, and back, makes the next two pictures afresh.
    Image fresh;
    for (const float turn : {5.0f, 0.0f}) {
        Named("Eye").SetEulerAngles({90, 0, turn});
        RunFrames(1);
        fresh = Graphics::Capture();
    }
    // The kept picture with the mover laid over it must match a full drawing byte for byte.
    EXPECT_EQ(fresh.bytes, kept.bytes);
}

TEST_F(Drawing, ACameraThatDriftsByAHairKeepsItsStillPictureUnlessWhatIsNearItWouldVisiblyShift) {
    // From 20 units above the ground, a hundredth of a pixel is 0.005 units of drift for the ground and 0.0005 for a
    // post whose top is 2 units from the camera.
    struct Case {
        float postHeight, drift;
        bool kept;
    };
    // With the limits above, 0.002 is fine for the ground (0.005) but too much for the tall post
    // (0.0005), 0.0001 is fine for both, and 0.05 is too much even for the ground.
    for (const auto& [postHeight, drift, kept] :
         {Case{0.1f, 0.002f, true}, {18, 0.002f, false}, {18, 0.0001f, true}, {0.1f, 0.05f, false}}) {
        Load(fmt::format(R"(
- {{name: Eye, at: [0, 20, 0], turn: [90, 0, 0], Camera: {{clear: Color}}}}
- {{name: Ground, QuadRenderer: {{size: 8, facing: Up, material: Ground}}}}
- {{name: Post, at: [1, 0, 1], scale: [0.5, {}, 0.5], model: picture_cube}}
)",
                         postHeight));
        // The first picture draws all there is, and its count is the measure for whether a later
        // one reused anything.
        Pixel(0, 0);
        const int everything = Graphics::Stats().drawCalls;
        for (int frame = 0; frame < 3; ++frame) {
            RunFrames(1);
            Pixel(0, 0);
        }
        Named("Eye").SetPosition({drift, 20, 0});
        RunFrames(1);
        Pixel(0, 0);
        // Fewer calls than the full drawing mean that the kept picture was used.
        EXPECT_EQ(Graphics::Stats().drawCalls < everything, kept) << postHeight << " high, drifting " << drift;
    }
}

TEST_F(Drawing, AStillInterfaceIsKeptAndLaidOverWhatMovesAsIfDrawnOverItAfresh) {
    // Over a backdrop that has faded out, a veil over the lower half, an opaque key whose colour's alpha a screen never
    // shows, and a glow that adds light. Together they cover enough of the screen to be worth keeping.
    Load(R"(
- {name: Eye, at: [0, 0, -10], Camera: {orthographic: true, clear: Color, cullingMask: [0]}}
- {name: Field, QuadRenderer: {size: 20, material: Unlit, color: "#00ff00"}}
- {name: Mover, at: [-3, -3, -1], QuadRenderer: {size: 2, material: Unlit, color: "#ff0000"}}
- name: Hud
  at: [0, 0, 100]
  layer: 15
  Camera: {orthographic: true, clear: Depth, depth: 1, cullingMask: [15], studioLight: true}
  children:
    - {name: Backdrop, layer: 15, at: [0, 0, 30], QuadRenderer: {size: 20, color: "#00000000"}}
    - {name: Veil, layer: 15, at: [0, -2.5, 20], QuadRenderer: {size: [10, 5], color: "#0000ff80"}}
    - {name: Key, layer: 15, at: [2, 2, 10], QuadRenderer: {size: 2, material: Unlit, color: "#00000040"}}
    - {name: Glow, layer: 15, at: [-2, 2, 10], QuadRenderer: {size: 2, material: Additive, color: "#ff0000"}}
)");
    const Image fresh = Graphics::Capture();
    const int everything = Graphics::Stats().drawCalls;
    // Takes a position in the world, so the children of Hud, which stands at z = 100, are moved to
    // z = 110 to keep their distance of 10.
    const auto moveTo = [this](std::string_view name, Vector3 at) {
        Named(name).SetPosition(at);
        RunFrames(1);
        return Graphics::Capture();
    };
    Image kept;
    // Three frames in which only the scene changes, so the interface stands still long enough to
    // be kept.
    for (const float x : {-1.0f, 1.0f, 3.0f})
        kept = moveTo("Mover", {x, -3, -1});
    EXPECT_LT(Graphics::Stats().drawCalls, everything) << "the interface stood still, and is laid over as one";
    // The veil is blue with an alpha of about one half, so the red below it and the blue each give
    // half.
    EXPECT_THAT(kept.At(80, 20), Shows(Color{0.5f, 0, 0.5f})) << "what moves shows through the veil";
    EXPECT_THAT(kept.At(20, 20), Shows(Color{0, 0.5f, 0.5f})) << "where it was";
    EXPECT_THAT(kept.At(70, 70), Shows(Color::BLACK)) << "the key hides what is below wholly";
    EXPECT_THAT(kept.At(30, 70), Shows(Color{1, 1, 0})) << "the glow adds to the field";

    // What changes in the interface shows at once, and once it is back, so is the picture.
    kept = moveTo("Hud/Key", {2, -2, 110});
    EXPECT_THAT(kept.At(70, 30), Shows(Color::BLACK));
    EXPECT_THAT(kept.At(70, 70), Shows(Color::GREEN));
    moveTo("Hud/Key", {2, 2, 110});
    // The mover returns to where it was in the first picture, and the repeats let the interface be
    // kept once more before the comparison.
    for (const float x : {-3.0f, -3.0f, -3.0f})
        kept = moveTo("Mover", {x, -3, -1});
    // Two steps out of 255 are allowed for rounding, as blending by way of a kept picture rounds
    // at other points than drawing straight over the scene.
    for (std::size_t byte = 0; byte < fresh.bytes.size(); ++byte)
        ASSERT_NEAR(kept.bytes[byte], fresh.bytes[byte], 2) << "at byte " << byte;
}

TEST_F(Drawing, TheOpeningCutsGroundBlobsAndShadowsAndDarkensWhatSinks) {
    LoadFromAbove(R"(
- {name: Opening, scale: 2.5, GroundOpening: {radius: 0.8}}
- {name: Post, at: [-3, 0, 0], scale: [1, 9, 1], model: picture_cube}
- {name: Blob, at: [0, 0.001, 0], QuadRenderer: {size: 7, facing: Up, material: Blob, color: "#ff0000", properties: {_Softness: 0}}}
- {name: Sinking, at: [0, -1.1, 0], model: picture_cube, MeshRenderer: {material: Unlit}}
)");
    // The cube's top is at -1.1 + 1 = -0.1, barely below the ground, so it is not darkened. The
    // post's shadow, which runs along this row, must not tint it either.
    EXPECT_THAT(Pixel(50, 50), Shows(Color::WHITE));
    // The opening's radius is 0.8 * 2.5 = 2. Row 68 is about z = 1.85, inside it, so blob and
    // ground are both gone, while row 72 is outside and shows the blob.
    EXPECT_THAT(Pixel(50, 68), Shows(Color::BLACK));
    EXPECT_GT(Pixel(50, 72).r, 0.9f);
    EXPECT_LT(Pixel(50, 72).g, 0.1f);

    // The top is now at -1.55, where half of the light is left.
    Named("Sinking").SetPosition({0, -2.55f, 0});
    EXPECT_THAT(Pixel(50, 50), Shows(Color::GREY));
    Named("Opening").SetActive(false);
    // Without the opening the blob is whole again.
    EXPECT_GT(Pixel(50, 68).r, 0.9f);
}

TEST_F(Drawing, TheOpeningCutsGroundAndARugOverItWhereverItLiesInAPerspectiveView) {
    Load(R"(
- {name: Eye, at: [0, 8, -10], turn: [40, 0, 0], Camera: {clear: Color, backgroundColor: "#0000ff"}}
- {name: Ground, QuadRenderer: {size: 60, facing: Up, material: Ground}}
- {name: Rug, QuadRenderer: {size: 3, facing: Up, material: Ground, color: "#ff0000"}}
- {name: Opening, GroundOpening: {radius: 1}}
)");
    const Color ground = Pixel(50, 40);
    EXPECT_GT(ground.g, 0.5f);
    // Near, far and to both sides, so the cut has to follow the perspective and not only fit the
    // middle of the picture.
    for (const Vector3 place : {Vector3(0, 0, 0), {0, 0, -4}, {0, 0, 12}, {6, 0, 3}, {-4, 0, -3}}) {
        Named("Opening").SetPosition(place);
        Named("Rug").SetPosition(place + Vector3(0, 0.1f, 0));
        const Image picture = Graphics::Capture();
        // Finds where a point beside the opening lands in the picture already captured, so all
        // checks for one place read the same picture.
        const auto seen = [&](Vector3 offset) {
            const Vector3 point = Named<Camera>("Eye").WorldToScreenPoint(place + offset);
            return picture.At(FloorToInt(point.x), FloorToInt(point.y));
        };
        EXPECT_LT(seen({0, 0.1f, 0}).r, 0.5f) << "the rug over the middle, at " << place.x << ", " << place.z;
        // The rug reaches 1.5 units from the middle and the opening 1, so at 1.3 the rug must
        // still be there.
        EXPECT_THAT(seen({1.3f, 0.1f, 0}), Shows(Color::RED)) << place.x << ", " << place.z;
        // Beyond the rug, behind and in front, the ground must have its usual colour.
        EXPECT_THAT(seen({0, 0, 2.5f}), Shows(ground)) << place.x << ", " << place.z;
        EXPECT_THAT(seen({0, 0, -2}), Shows(ground)) << place.x << ", " << place.z;
    }
}

TEST_F(Drawing, GroundBesideTheOpeningIsDrawnExactlyAsWithoutIt) {
    Load(R"(
- {name: Eye, at: [0, 8, -10], turn: [40, 0, 0], Camera: {clear: Color, backgroundColor: "#0000ff"}}
- {name: Ground, QuadRenderer: {size: 60, facing: Up, material: Ground, color: "#c08040"}}
- {name: Path, at: [0, 0.02, -1.3], turn: [0, 20, 0], QuadRenderer: {size: [30, 1], facing: Up, material: Ground}}
- {name: Far, at: [0, 0.02, 1.6], turn: [0, -10, 0], QuadRenderer: {size: [30, 1], facing: Up, material: Ground}}
- {name: Opening, GroundOpening: {radius: 1}}
)");
    const Image cut = Graphics::Capture();
    Named("Opening").SetActive(false);
    const Image whole = Graphics::Capture();
    int differing = 0;
    for (int y = 0; y < 100; ++y)
        for (const int x : {0, 10, 20, 30, 70, 80, 90, 99})
            differing += cut.At(x, y) != whole.At(x, y);
    EXPECT_EQ(differing, 0) << "every row, those beside the opening's too";
}

TEST_F(Drawing, TheShaftFadesDownwardsAndIsUnseenOutsideItsOpeningEvenWithoutGround) {
    Load(R"(
- {name: Eye, at: [0, 10, -10], turn: [45, 0, 0], Camera: {orthographic: true, clear: Color, backgroundColor: "#0000ff"}}
- {name: Opening, GroundOpening: {radius: 3, color: "#ff0000"}}
)");
    // The view looks down at 45° and the ray here passes the rim's level at about z = 2.6. It
    // meets the far wall at z = 3 after sinking only 0.4, where the colour is still strong.
    EXPECT_GT(Pixel(50, 68).r, 0.5f);
    // This ray enters at about z = -2.5 and meets the same wall some 5.5 units down, where the
    // colour has faded to black.
    EXPECT_THAT(Pixel(50, 32), Shows(Color::BLACK));
    // Seen at this angle the opening reaches down to row 29 or so (3 * sin 45° = 2.1 units). Rows
    // below it look at the outside of the shaft, and there is no ground in this scene to hide it.
    for (const int below : {5, 15, 26})
        EXPECT_THAT(Pixel(50, below), Shows(Color::BLUE));
}

TEST_F(Drawing, FogAndAmbientLightSpareAStudioCamera) {
    LoadFlat("- {name: Wall, QuadRenderer: {size: 4, material: Lit}}");
    // The wall is 10 units from the eye, half way between 5 and 15, so half of its colour is fog.
    // With black ambient light the other half adds nothing.
    Environment::Current() = {
        .ambientLight = Color::BLACK, .fogColor = Color::RED, .fog = true, .fogStart = 5, .fogEnd = 15};
    EXPECT_THAT(Pixel(50, 50), Shows(Color{0.5f, 0, 0}));
    Named<Camera>("Eye").studioLight = true;
    EXPECT_GT(Pixel(50, 50).g, 0.9f);
    LoadFlat("");
    EXPECT_FALSE(Environment::Current().fog) << "a new scene starts afresh";
}

TEST_F(Drawing, ASpotLightShinesOnlyInsideItsCone) {
    LoadFromAbove("- {name: Lamp, at: [0, 2, 0], turn: [90, 0, 0], Light: {type: Spot, spotAngle: 90, range: 50}}");
    Environment::Current().ambientLight = Color::BLACK;
    // A cone of 90 degrees spreads 45 to each side, so from a height of 2 it lights a disc of
    // radius 2. Column 60 is x = 1, inside, and column 72 is x = 2.2, outside.
    EXPECT_THAT(Pixel(60, 50), Shows(Color::WHITE));
    EXPECT_THAT(Pixel(72, 50), Shows(Color::BLACK));
}

TEST_F(Drawing, TheSkyRisesFromTheHorizonBetweenLetterboxBars) {
    Load(R"(- {Camera: {fieldOfView: 90}, Letterbox: 2, Environment: {skyColor: "#0000ff", fogColor: "#ffffff"}})");
    // A picture twice as wide as high takes 50 of the 100 rows, 25 to 74. The rows on both sides
    // of each border are checked, so an error of one row shows.
    for (const auto& [y, color] :
         {std::pair{24, Color::BLACK}, {25, Color::WHITE}, {74, Color::BLUE}, {75, Color::BLACK}})
        EXPECT_THAT(Pixel(50, y), Shows(color)) << y;
}

TEST_F(Drawing, APictureInTheCornerOfALetterboxedViewStaysBetweenTheBars) {
    // The main picture fills rows 25 to 75; the corner picture takes the top right quarter of it, not of the screen.
    Load(R"(
- {name: Eye, tag: MainCamera, Camera: {}, Letterbox: 2, Environment: {skyColor: "#0000ff", fogColor: "#0000ff"}}
- {name: Corner, Camera: {depth: 1, inMainPicture: true, viewport: [0.5, 0.5, 0.5, 0.5], clear: Color,
                          backgroundColor: "#ff0000", cullingMask: []}}
)");
    for (const auto& [x, y, color] : {std::tuple{75, 60, Color::RED},
                                      {75, 74, Color::RED},
                                      {75, 80, Color::BLACK},
                                      {75, 95, Color::BLACK},
                                      {25, 60, Color::BLUE},
                                      {75, 45, Color::BLUE}})
        EXPECT_THAT(Pixel(x, y), Shows(color)) << x << ", " << y;
    // The corner is 50 columns wide and 25 rows high.
    EXPECT_FLOAT_EQ(Named<Camera>("Corner").Aspect(), 2);
}

TEST_F(Drawing, TheSkyShowsWhereverATiltedCameraSeesAboveEyeLevel) {
    Load(R"(
- {name: Eye, Camera: {}, Environment: {skyColor: "#0000ff", fogColor: "#ff0000"}}
)");
    for (const Vector3 turn : {Vector3(20, 0, 0), {20, 0, 40}, {20, 0, -90}, {-20, 0, 180}, {70, 0, 0}}) {
        Named("Eye").SetLocalEulerAngles(turn);
        const Image picture = Graphics::Capture();
        for (const int x : {2, 97}) {
            for (int y = 2; y < 100; y += 5) {
                // The camera stands at height 0, so the height of a point one unit ahead tells by
                // its sign whether the pixel looks above eye level, whatever the tilt.
                const float rise = Named<Camera>("Eye").ViewportToWorldPoint({x / 100.0f, y / 100.0f, 1}).y;
                // So close to the horizon a pixel may fall on either side by rounding.
                if (std::abs(rise) < 0.03f)
                    continue;
                EXPECT_EQ(picture.At(x, y).b > 0, rise > 0) << turn.z << "° at " << x << ", " << y;
                // The sky blends from red to blue, so the two parts must add up to one wherever it
                // is seen.
                EXPECT_NEAR(picture.At(x, y).r + picture.At(x, y).b, 1, 0.02f);
            }
        }
    }
}

TEST_F(Drawing, TheOpeningCutsARugThatSharesADrawCallWithOneFarAway) {
    LoadFromAbove(R"(
- {name: Opening, at: [3, 0, 0], GroundOpening: {radius: 0.5}}
- {name: Far, at: [-3, 0.01, 0], QuadRenderer: {facing: Up, material: Decal, color: "#ff0000"}}
- {name: Over, at: [3, 0.01, 0], QuadRenderer: {facing: Up, material: Decal, color: "#ff0000"}}
)");
    // Only Over lies on the opening. Far has the same material and colour and may be drawn with
    // it, and this must not keep the decal from being cut.
    EXPECT_THAT(Pixel(80, 50), Shows(Color::BLACK));
}

TEST_F(Drawing, ASnapshotKeepsWhatItsCameraSawTheRightWayUp) {
    LoadFlat(R"(
- {name: Screen, QuadRenderer: {size: 10, material: Picture}}
- {name: Spy, at: [100, 0, -5], Camera: {enabled: false, orthographic: true, clear: Color, targetTexture: {target: 32}}}
- {name: Thing, at: [103, 3, 0], QuadRenderer: {size: 3, color: "#ff0000"}}
)");
    Named<Renderer>("Screen").GetMaterial()->SetTexture("_MainTex", Named<Camera>("Spy").targetTexture);
    // The camera is switched off, so it draws only when asked to. Its picture stays in the texture
    // after Thing is destroyed.
    Named<Camera>("Spy").Render();
    Named("Thing").DestroyImmediately();
    // Thing is 3 right of and 3 above the spy's axis, and the screen fills the view, so it appears
    // at (80, 80). A picture upside down would show it at (80, 20).
    EXPECT_THAT(Pixel(80, 80), Shows(Color::RED));
    EXPECT_THAT(Pixel(80, 20), Shows(Color::BLACK));
}

TEST_F(Drawing, APictureSurvivesPngLetsGoOfItsBytesOnceUploadedAndIsUploadedAgainWhenEdited) {
    // One pixel wide and two high with four channels: red first and then green. The first row is
    // the lower one, as the checks below show.
    Image{1, 2, 4, {255, 0, 0, 255, 0, 255, 0, 255}}.SavePng(scratch / "two.png");
    std::ifstream file(scratch / "two.png", std::ios::binary);
    Content::AddFile("textures/two.png", {std::istreambuf_iterator<char>(file), {}});
    LoadFlat(R"(
- name: Screen
  QuadRenderer: {size: 10, material: {like: Picture, _MainTex: {texture: {file: textures/two.png, smooth: false}}}}
)");
    EXPECT_THAT(Pixel(50, 40), Shows(Color::RED));
    EXPECT_THAT(Pixel(50, 60), Shows(Color::GREEN));
    Texture& texture = *Named<Renderer>("Screen").GetMaterial()->GetTexture("_MainTex");
    EXPECT_THAT(texture.image.bytes, testing::IsEmpty()); // The driver has its own copy.
    EXPECT_THAT(Pixel(50, 60), Shows(Color::GREEN));
    // Pixels() brings back the bytes that were let go. Setting the green channel of the first
    // pixel turns red into yellow, and MarkChanged is what makes the next drawing upload it.
    texture.Pixels().bytes[1] = 255;
    texture.MarkChanged();
    EXPECT_THAT(Pixel(50, 40), Shows(Color{1, 1, 0}));
    EXPECT_THAT(texture.image.bytes, testing::SizeIs(8)); // An edited picture cannot be read again from its file.
}

TEST_F(Drawing, LinesTrailsAndTubesFollowTheirPoints) {
    LoadFlat(R"(
- {LineRenderer: {positions: [[-4, 3, 0], [4, 3, 0]], startWidth: 0.2, endWidth: 2, material: Unlit}}
- {name: Pen, at: [-4, 0, 0], TrailRenderer: {time: 1}}
- name: Hose
  at: [0, -3, 0]
  Spline: {points: [[-4, 0, 0], [4, 0, 0]]}
  SplineTube: {scale: 1, scaleCurve: [1, 0.2], material: Unlit}
)");
    Named("Pen").SetPosition({4, 0, 0});
    RunFrames();
    // Each point is about 0.75 off its line, so it is covered only where the shape is wide: the
    // line near its end, where it is almost 2 wide, and the hose near its start. The trail is
    // checked half way along the pen's path.
    for (const auto& [x, y] : {std::pair{85, 87}, {50, 50}, {15, 27}})
        EXPECT_THAT(Pixel(x, y), Shows(Color::WHITE)) << y;
    for (const auto& [x, y] : {std::pair{15, 87}, {85, 27}})
        EXPECT_THAT(Pixel(x, y), Shows(Color::BLACK)) << y;
    // Longer than the trail's time of 1 second, so all of it has faded.
    RunFor(1.1f);
    EXPECT_THAT(Pixel(50, 50), Shows(Color::BLACK));
}

TEST_F(Drawing, EdgesSoftenWithAntiAliasingAndOutOfFocus) {
    Load(R"(
- {name: Eye, Camera: {clear: Color}, DepthOfField: {enabled: false, focalLength: 10, maxBlurSize: 15}}
- {at: [0, 0, 10], turn: [0, 0, 20], QuadRenderer: {size: 5, material: Unlit}}
- {at: [0, 0, 10.1], QuadRenderer: {size: 50, material: Unlit, color: "#000000"}}
)");
    // Counts the bytes that are neither 0 nor 255. The scene is pure black and white, so these
    // come from softened edges alone.
    const auto greys = [] { return std::ranges::count_if(Graphics::Capture().bytes, [](int v) { return v % 255; }); };
    Screen::SetAntiAliasing(0);
    EXPECT_EQ(greys(), 0);
    Screen::SetAntiAliasing(8);
    const auto smoothed = greys();
    EXPECT_GT(smoothed, 100);
    Named<DepthOfField>("Eye").SetEnabled(true);
    // The white square is exactly in focus at 10, so switching the effect on must not soften
    // anything further.
    EXPECT_EQ(greys(), smoothed);
    // With the focus at 3, a square 10 units away is blurred well beyond its edges.
    Named<DepthOfField>("Eye").focalLength = 3;
    EXPECT_GT(greys(), 3 * smoothed);
}

TEST_F(Drawing, AFlashFadesToClear) {
    LoadFlat("");
    ColorOverlay::Flash(Color::WHITE, 1);
    // Half of the flash's second has passed, so half of the white is left. After 1.1 seconds it is
    // over.
    RunFor(0.5f);
    EXPECT_THAT(Pixel(1, 1), Shows(Color::GREY));
    RunFor(0.6f);
    EXPECT_THAT(Pixel(1, 1), Shows(Color::BLACK));
}

TEST_F(Drawing, EveryMaterialOfTheGameCompilesWithLightsAndInsideTheOpening) {
    LoadFromAbove("- {GroundOpening: {}}\n- {Light: {}}\n- {name: Sample, QuadRenderer: {}}");
    for (const std::string& name : Content::List("materials")) {
        Named<Renderer>("Sample").SetMaterial(Content::Load<Material>(name));
        Graphics::Draw();
    }
}

TEST_F(Drawing, AFaultyShaderIsReportedOnceWithItsLineAndTheRestIsDrawn) {
    Content::AddFile("shaders/Faulty.glsl", "uniform float _A = 1;\nvec4 Shade() {\n    return nothing;\n}\n");
    LoadFlat("- {QuadRenderer: {material: {shader: Faulty}}}\n- {at: [3, 0, 0], QuadRenderer: {}}");
    // Pixel below draws the faulty material again, but the error must still come only once.
    Graphics::Draw();
    EXPECT_THAT(Pixel(80, 50), Shows(Color::WHITE));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("shaders/Faulty.glsl:3: ")));
}

TEST_F(Drawing, ADirectionalLightTakesThePlaceOfTheSun) {
    LoadFromAbove(R"(
- {name: Post, scale: [1, 2, 1], model: picture_cube}
- {name: Moon, turn: [45, -90, 0], Light: {type: Directional, color: "#ff0000"}})");
    // This light shines towards -x, so x = 1.5, which the usual sun would have left in the post's
    // shadow, is lit in its red.
    EXPECT_THAT(Pixel(65, 50), Shows(Color::RED));
    // The post is 2 high, so its shadow covers x from -2.5 to -0.5, and column 35 is x = -1.5.
    EXPECT_THAT(Pixel(35, 50), testing::Not(Shows(Color::RED))) << "Its shadow falls the other way.";
}

TEST_F(Drawing, ARoundCornerCutsInsideItsPoint) {
    for (const int vertices : {0, 6}) {
        LoadFlat(fmt::format("- {{LineRenderer: {{positions: [[-4, -4, 0], [0, 3, 0], [4, -4, 0]], startWidth: 1, "
                             "endWidth: 1, cornerVertices: {}, material: Unlit}}}}",
                             vertices));
        // Without corner vertices the two edges meet in a tip about one unit above the middle
        // point, near y = 4, so y = 3.35 is covered. The rounded corner ends below that.
        EXPECT_THAT(Pixel(50, 83), Shows(vertices > 0 ? Color::BLACK : Color::WHITE)) << vertices;
        for (const auto& [x, y] : {std::pair{30, 45}, {50, 77}, {70, 45}})
            EXPECT_THAT(Pixel(x, y), Shows(Color::WHITE)) << x;
    }
}

TEST_F(Drawing, AFlatLineLiesLevelWhereverItIsSeenFrom) {
    const std::string line = "- {LineRenderer: {positions: [[-3, 1, 0], [3, 1, 0]], flat: true, color: '#ff0000'}}";
    LoadFromAbove(line);
    EXPECT_THAT(Pixel(50, 50), Shows(Color::RED));
    LoadFlat(line);
    // Seen from the front the line is edge-on, so it has no height to show.
    EXPECT_THAT(Pixel(50, 60), Shows(Color::BLACK));
}

TEST_F(Drawing, BlurTakesNothingFromBeyondTheEdgesOfTheView) {
    // The second viewport leaves a border of pixels outside the view, which the blur could pick
    // up.
    for (const char* viewport : {"[0, 0, 1, 1]", "[0.1, 0.2, 0.8, 0.6]"}) {
        Load(fmt::format(R"(
- {{name: Eye, Camera: {{viewport: {}}}, DepthOfField: {{focalLength: 1, maxBlurSize: 20}}}}
- {{at: [0, 0, 10], QuadRenderer: {{size: 90, material: Unlit}}}})",
                         viewport));
        const Image blurred = Graphics::Capture();
        Named<DepthOfField>("Eye").SetEnabled(false);
        // An evenly white wall fills the view, so blurring it changes nothing unless something
        // from outside is mixed in.
        EXPECT_TRUE(blurred.bytes == Graphics::Capture().bytes) << viewport;
    }
}

TEST_F(Drawing, TheShaderCheckFindsFaultsThatNothingDrawsYet) {
    Content::AddFile("shaders/far/Faulty.glsl", "vec4 Shade() {\n    return nothing;\n}\n");
    Content::AddFile("shaders/far/Odd.glsl", "uniform mat4 _Matrix;\n");
    // No material in this test names either shader, so the check has to go through the files
    // themselves. One fails on its second line, the other on its first.
    Graphics::CheckShaders();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("shaders/far/Faulty.glsl:2: "), HasSubstr("shaders/far/Odd.glsl:1")));
}

TEST_F(Drawing, APieceIsBentAlongEachSegmentOfATube) {
    LoadFlat(R"(
- name: Hose
  Spline: {points: [[-4, 0, 0], [0, 3, 0], [4, 0, 0]]}
  SplineTube: {piece: picture_cube, segments: 8, material: Unlit})");
    EXPECT_THAT(Pixel(12, 53), testing::Not(Shows(Color::BLACK)));
    EXPECT_THAT(Pixel(50, 82), Shows(Color::WHITE));
    // The spline climbs from the ends to y = 3 in the middle, so a tube that ran straight from end
    // to end would show here.
    EXPECT_THAT(Pixel(50, 50), Shows(Color::BLACK));
    // One cube of 12 triangles for each of the 8 segments.
    EXPECT_EQ(Graphics::Stats().triangles, 8 * 12);
}

} // namespace
