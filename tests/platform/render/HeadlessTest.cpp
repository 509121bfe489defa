/*
 * Checks what cameras, renderers, materials, textures and the screen report, by values and
 * messages and without looking at a drawn picture. Most tests load a small world from YAML text,
 * fetch objects with Named, change them through the kept references and ask again at once; no test
 * here runs a frame between a change and its check, so the answers have to follow the current
 * state. Faults are expected as logged messages, which a test collects with TakeErrors or
 * TakeWarnings. The last two groups need no world: one is plain arithmetic on sizes, the other
 * starts the engine in child processes.
 */
#include "platform/content/Content.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/materials/Texture.h"
#include "platform/render/renderers/Renderer.h"
#include "support/WorldTest.h"

#include <fstream>

namespace {

using Headless = WorldTest;
using testing::ElementsAre;
using testing::HasSubstr;

// The camera is moved, turned and scaled by 3 so that a conversion which forgets part of the pose,
// or lets the scale leak into distances, shows up as a disagreement.
TEST_F(Headless, PointsRaysAndPlanesOfBothKindsOfCameraAgree) {
    Load("- {name: Eye, at: [3, 8, -9], turn: [30, 40, 10], scale: 3, Camera: {viewport: [0.25, 0.5, 0.5, 0.5]}}");
    Camera& camera = Named<Camera>("Eye");
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // On a screen of 1280 by 720 the pixel lies at 480/1280 = 0.375 and 630/720 = 0.875.
        // Within the camera's rectangle that is (0.375 - 0.25) / 0.5 = 0.25 and (0.875 - 0.5) /
        // 0.5 = 0.75, the viewport point expected below. The third number is the depth, 12, and
        // comes back unchanged.
        const Vector3 world = camera.ScreenToWorldPoint({480, 630, 12});
        EXPECT_LT(Distance(camera.WorldToViewportPoint(world), Vector3(0.25f, 0.75f, 12)), 1e-3f);
        const Ray ray = camera.ScreenPointToRay({480, 630});
        // The ray has to pass through the same point, so walking along it by the distance from its
        // origin must arrive there. This holds for both projections, although their rays start and
        // point differently.
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, world)), world), 1e-3f);

        // One viewport point on each side of the view, indexed by the Frustum side, so the order
        // must stay that of the enumeration. The last two lie at the depths of the near and far
        // planes, 0.3 and 1000.
        const Vector3 onSide[] = {{0, 0.5f, 9}, {1, 0.5f, 9},       {0.5f, 0, 9},
                                  {0.5f, 1, 9}, {0.5f, 0.5f, 0.3f}, {0.5f, 0.5f, 1000}};
        for (int side = Frustum::Left; side <= Frustum::Far; ++side) {
            const Plane plane = camera.GetFrustum().planes[side];
            EXPECT_NEAR(plane.SignedDistance(camera.ViewportToWorldPoint(onSide[side])), 0, 1e-2f) << side;
            // Plane normals point inwards: a point in view has a positive distance to all the
            // planes.
            EXPECT_GT(plane.SignedDistance(world), 0) << side;
        }
    }
}

// At depth 10 a view of 90 degrees reaches up to y = 10, as tan 45° = 1. The sign is 2 high, so at
// y = 10.9 its lower edge is at 9.9 and just in view, though its centre is not.
TEST_F(Headless, ARendererIsVisibleWhileAnyOfItIsInACamerasViewAndLayers) {
    Load(R"(
- {name: Eye, Camera: {fieldOfView: 90, cullingMask: [0]}}
- {name: Sign, at: [0, 10.9, 10], QuadRenderer: {size: 2}}
)");
    const Renderer& sign = Named<Renderer>("Sign");
    EXPECT_TRUE(sign.IsVisible());
    Named("Sign").SetLayer(15);
    EXPECT_FALSE(sign.IsVisible());
    Named("Sign").SetLayer(0);
    // At 11.1 the lower edge is at 10.1, just outside; the second place is behind the eye. The
    // infinite one must give a plain no, even though arithmetic on infinity can yield NaN, for
    // which comparisons are false.
    for (const Vector3 away : {Vector3(0, 11.1f, 10), Vector3(0, 0, -5), Vector3(0, 0, INFINITE)}) {
        Named("Sign").SetPosition(away);
        EXPECT_FALSE(sign.IsVisible());
    }
}

// The sign covers x from 11.5 to 12.5 at depth 10. With 90 degrees on a 16:9 screen the view
// reaches x = 10 * 16/9 = 17.8, so the sign starts in view.
TEST_F(Headless, WhatACameraSeesFollowsItsPoseItsSettingsAndTheScreen) {
    Load(R"(
- {name: Eye, Camera: {fieldOfView: 90}}
- {name: Sign, at: [12, 0, 10], QuadRenderer: {size: 1}}
)");
    Camera& camera = Named<Camera>("Eye");
    const Renderer& sign = Named<Renderer>("Sign");
    // The changes build on each other and must alternate between hiding the sign and showing it,
    // since the loop flips its expectation every time. At 60 degrees the view reaches 5.77 * 16/9
    // = 10.3, in the left half 10 * 640/720 = 8.9, and on the tall screen 10 * 600/1200 = 5, all
    // short of 11.5.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"narrowed", [&] { camera.fieldOfView = 60; }},
        {"widened again", [&] { camera.fieldOfView = 90; }},
        {"turned away", [&] { Named("Eye").SetRotation(Euler(0, 180, 0)); }},
        {"turned back", [&] { Named("Eye").SetRotation(Euler(0, 0, 0)); }},
        {"moved past it",
         [&] {
             Named("Eye").SetPosition({0, 0, 11});
         }},
        {"moved back",
         [&] {
             Named("Eye").SetPosition({0, 0, 0});
         }},
        {"squeezed into the left half",
         [&] {
             camera.viewport = {0, 0, 0.5f, 1};
         }},
        {"given the screen again",
         [&] {
             camera.viewport = {0, 0, 1, 1};
         }},
        {"on a tall screen", [&] { Screen::SetResolution(600, 1200, false); }},
    };
    bool seen = true;
    for (const auto& [change, make] : changes) {
        make();
        seen = !seen;
        EXPECT_EQ(sign.IsVisible(), seen) << change;
    }
}

// These shapes come from text, a spline and a radius instead of a plain quad, so this checks that
// their bounds match what they really cover.
TEST_F(Headless, TextATubeAndTheOpeningAreSeenExactlyWhileTheirShapesAreInView) {
    Load(R"(
- {name: Eye, Camera: {fieldOfView: 90}}
- {name: Text, at: [0, 0, 10], StyledText: {text: "Hello", size: 2}}
- {name: Hose, at: [0, 0, 10], Spline: {points: [[-2, 0, 0], [2, 0, 0]]}, SplineTube: {scale: 1}}
- {name: Opening, at: [0, -1, 10], GroundOpening: {radius: 1}}
)");
    // The x of the left edge of the view at depth 10, where all three objects stand. Six units
    // beyond it is further than the shapes reach; 0.3 beyond leaves a part of each inside.
    const float leftEdge = Named<Camera>("Eye").ViewportToWorldPoint({0, 0.5f, 10}).x;
    for (const char* name : {"Text", "Hose", "Opening"}) {
        SceneObject& object = Named(name);
        const Renderer& renderer = *object.Get<Renderer>();
        EXPECT_TRUE(renderer.IsVisible()) << name;
        const Vector3 start = object.Position();
        object.SetPosition(start + Vector3{0, 0, -20});
        EXPECT_FALSE(renderer.IsVisible()) << name << " behind the eye";
        object.SetPosition({leftEdge - 6, start.y, start.z});
        EXPECT_FALSE(renderer.IsVisible()) << name << " beyond the left edge";
        object.SetPosition({leftEdge - 0.3f, start.y, start.z});
        EXPECT_TRUE(renderer.IsVisible()) << name << " across the left edge";
        object.SetPosition(start);
    }
}

// GetMaterial gives the renderer a material of its own, so changes to it stay off the shared one,
// which is still white here.
TEST_F(Headless, AMaterialInstanceBelongsToOneRendererAndCanBeHandedBack) {
    Load(R"(- {name: Sign, QuadRenderer: {color: "#ff0000"}})");
    Renderer& sign = Named<Renderer>("Sign");
    const Ref<Material> own = sign.GetMaterial();
    own->SetFloat("_Alpha", 0.5f);
    // The copy has the authored red but not the _Alpha set at run time: its value is 1, not 0.5.
    const Material& ofCopy = World::Instantiate(sign.Owner()).Get<Renderer>()->CurrentMaterial();
    EXPECT_EQ(ofCopy.GetColor(), Color::RED);
    EXPECT_EQ(ofCopy.GetFloat("_Alpha"), 1);
    EXPECT_EQ(sign.SharedMaterial()->GetColor(), Color::WHITE);

    sign.SetMaterial(Content::Load<Material>("Lit"));
    EXPECT_FALSE(sign.GetMaterial()->HasProperty("_Radius"));
    // The kept reference holds the instance while another material is in use, so handing it back
    // restores 0.5. Handing back the shared material instead makes the next GetMaterial start
    // afresh, with 1.
    sign.SetMaterial(own);
    EXPECT_EQ(sign.GetMaterial()->GetFloat("_Alpha"), 0.5f);
    sign.SetMaterial(sign.SharedMaterial());
    EXPECT_EQ(sign.GetMaterial()->GetFloat("_Alpha"), 1);
}

TEST_F(Headless, FaultyMaterialsAreReportedWithTheirPlace) {
    Content::AddFile("shaders/Odd.glsl", "// Odd\nuniform mat2 _Turn;\n");
    // Each text is paired with part of its message. The leading digit is the end of the file name
    // made in the loop (Bad0, Bad1), so moving a case changes it; the number after the colon is
    // the line of the fault.
    const std::pair<std::string, std::string> cases[] = {
        {"shader: Missing", "0.yaml:1"},
        {"blend: Alpha\ncolour: red", "1.yaml:2"},
        {"shader: Odd", "Odd.glsl:2"},
        {"_MainTex: {texture: {file: shaders/Odd.glsl}}", "is not a picture"},
    };
    for (int number = 0; const auto& [text, message] : cases) {
        const std::string name = "Bad" + std::to_string(number++);
        Content::AddFile("materials/" + name + ".yaml", text);
        EXPECT_FALSE(Content::Load<Material>(name)) << text;
        // Exactly one error per faulty file: a second message about the same fault would fail the
        // match too.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(Headless, APictureKnowsItsSizeAtOnceAndIsDecodedOnlyWhenItsPixelsAreAskedFor) {
    Image{1, 2, 4, {255, 0, 0, 255, 0, 255, 0, 255}}.SavePng(scratch / "two.png");
    std::ifstream file(scratch / "two.png", std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(file), {}};
    Content::AddFile("textures/two.png", png);
    // A PNG ends with an IEND chunk of 12 bytes, so dropping 20 also cuts 8 bytes from the chunk
    // before it. The header at the front, which holds the size, stays whole.
    Content::AddFile("textures/torn.png", png.substr(0, png.size() - 20));
    for (const char* name : {"two", "torn"}) {
        Content::AddFile(fmt::format("textures/{}.yaml", name), fmt::format("file: textures/{}.png", name));
        Texture& texture = *Content::Load<Texture>(name);
        EXPECT_EQ(std::pair(texture.image.width, texture.image.height), std::pair(1, 2)) << name;
        EXPECT_TRUE(texture.image.bytes.empty()) << name;
    }

    // Asking for the pixels is what decodes them. Only now does the torn picture fail, with one
    // error and an empty image; loading it logged nothing.
    const Image& two = Content::Load<Texture>("two")->Pixels();
    EXPECT_EQ(two.At(0, 0), Color::RED);
    EXPECT_EQ(two.At(0, 1), Color::GREEN);
    EXPECT_TRUE(Content::Load<Texture>("torn")->Pixels().bytes.empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("textures/torn.png is not a picture")));
}

// Both later requests are refused with a warning each. The last one also asks for a window, so
// full screen must survive as well as the width: a refused request changes nothing, not even in
// part.
TEST_F(Headless, AModeThatTheDisplayLacksLeavesTheLastGoodOne) {
    Screen::SetResolution(1600, 900, true);
    Screen::SetResolution(1234, 567, true);
    Screen::SetResolution(0, 100000, false);
    EXPECT_EQ(TakeWarnings().size(), 2u);
    EXPECT_EQ(Screen::Width(), 1600);
    EXPECT_TRUE(Screen::IsFullScreen());
}

// A window larger than the display is opened smaller, in proportion, so that no edge of the picture is off the screen.
TEST(ScreenFit, AWindowTooLargeForTheDisplayShrinksToItInProportion) {
    struct Case {
        Resolution wanted, room, fitted;
    };
    // The scale is the smaller of the two ratios of room to wanted size, at most 1, and fractions
    // are dropped. For the task bar it is 690/720, and 1280 * 690/720 = 1226.7 becomes 1226.
    for (const Case& c : {Case{{1280, 720}, {1024, 600}, {1024, 576}},  // a netbook
                          Case{{1280, 720}, {1280, 690}, {1226, 690}},  // a desktop with a task bar
                          Case{{720, 1280}, {1920, 1080}, {607, 1080}}, // a tall window on a wide screen
                          Case{{1280, 720}, {1920, 1080}, {1280, 720}}, // room to spare
                          Case{{1280, 720}, {1280, 720}, {1280, 720}},  // exactly
                          Case{{1280, 720}, {}, {1280, 720}}})          // a display that says nothing
        EXPECT_EQ(Screen::FitWithin(c.wanted, c.room), c.fitted) << c.room.width << "x" << c.room.height;
}

TEST(NoDisplay, TheEngineSaysWhatIsMissing) {
    // Runs in the child process of a death test, so the changed environment never reaches the
    // other tests. If the engine did start, the function would return and the death test would
    // fail.
    const auto openWindow = [](const char* driver) {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
            unsetenv(variable);
        if (driver)
            setenv("SDL_VIDEODRIVER", driver, 1);
        try {
            const Engine engine({.video = EngineSettings::Video::Window});
        } catch (const std::runtime_error& error) {
            // EXPECT_EXIT matches its text against stderr, so the message must go there. _Exit
            // then leaves without running static destructors or exit handlers, which could change
            // the result.
            std::fputs(error.what(), stderr);
            std::_Exit(1);
        }
    };
    // In this style the child runs the test program anew instead of going on from a fork, so it
    // inherits no threads or video state from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(openWindow(nullptr), testing::ExitedWithCode(1), "No display was found");
    EXPECT_EXIT(openWindow("dummy"), testing::ExitedWithCode(1), "OpenGL ES 3.0 is not available");
}

} // namespace
