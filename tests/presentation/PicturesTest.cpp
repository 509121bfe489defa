// What the player sees. Set SINKWELL_PICTURES to a folder to keep the pictures.

#include "platform/render/Graphics.h"
#include "platform/render/renderers/Renderer.h"
#include "presentation/StageTest.h"
#include "presentation/camera/RegisterCamera.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "presentation/effects/SmokeTrail.h"
#include "presentation/light/LightManager.h"

namespace {

// The plain mean of the three channels, without weighting for the eye.
float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

/// The share of the pixels that differ visibly.
float Change(const Image& before, const Image& after) {
    int changed = 0;
    // Compares one byte in each pixel of four, the second, and counts a difference of more than 6.
    // A change confined to the other channels goes unnoticed. Both pictures must have the same
    // size, because the first one's length bounds the loop. At 640 by 360 a share of 0.01 means
    // 2,304 pixels.
    for (std::size_t i = 1; i < before.bytes.size(); i += 4)
        changed += std::abs(before.bytes[i] - after.bytes[i]) > 6;
    return static_cast<float>(changed) / static_cast<float>(before.width * before.height);
}

} // namespace

class Pictures : public StageTest {
protected:
    Pictures() { Resize(640, 360); }

    // The new size takes effect through the restart, so the scene has to be opened after this
    // call, not before it.
    void Resize(int width, int height) {
        settings.video = EngineSettings::Video::Offscreen;
        settings.width = width;
        settings.height = height;
        Restart();
    }

    // The picture is returned whether or not it is saved; the name matters just for the file.
    static Image Photograph(const std::string& name) {
        Image picture = Graphics::Capture();
        if (const char* folder = std::getenv("SINKWELL_PICTURES"))
            picture.SavePng(std::filesystem::path(folder) / (name + ".png"));
        return picture;
    }

    // Projects the place through the camera as it stands now, not as it stood when the picture was
    // taken. The colour belongs to the place only if the view has not changed in between.
    static Color ColorAt(const Image& picture, Vector3 place) {
        const Vector3 pixel = RM::mainCamera->WorldToScreenPoint(place);
        return picture.At(RoundToInt(pixel.x), RoundToInt(pixel.y));
    }
};

TEST_F(Pictures, TheHutStaysInViewThroughEveryKindOfMove) {
    const struct {
        const char *name, *shot;
        float seconds;
    } moves[] = {{"cut", "Door", 0.1f},
                 {"ease", "Side", 1},
                 {"arc", "Behind", 1},
                 {"path", "Flyover", 2.5f},
                 {"follow", "Chase", 1}};
    for (const auto& move : moves) {
        OpenStage();
        // Wrapping the literal in a std::string compares the text; two plain C strings would be
        // compared by address.
        Director()._useSmartCamSystem = move.name == std::string("arc");
        Shot(move.shot).Do();
        RunFor(move.seconds);
        const Image withHut = Photograph(move.name);
        // No frame runs between the two captures, so the hut is all that differs, and it must
        // cover more than a hundredth of the picture.
        Named("Hut").SetActive(false);
        EXPECT_GT(Change(withHut, Graphics::Capture()), 0.01f) << move.name;
    }
}

TEST_F(Pictures, AShakeJoltsThePictureAndLeavesItAsItWas) {
    OpenStage();
    const Image still = Photograph("still");
    Director().ShakeDirectional(14, Vec3::DOWN);
    RunFrames(4);
    EXPECT_GT(Change(still, Photograph("shake")), 0.02f);
    // Two seconds on, fewer than one pixel in a thousand may differ, so the camera has to return
    // to its old pose and not merely near it.
    RunFor(2);
    EXPECT_LT(Change(still, Graphics::Capture()), 0.001f);
}

TEST_F(Pictures, NightFallsGradually) {
    OpenStage();
    const Vector3 farGround{0, 0, 15};
    const float day = Brightness(ColorAt(Graphics::Capture(), farGround));
    RM::lightManager->SetAmbientNight(true);
    RM::lightManager->SetFogNight();
    // Dusk is taken at 5 s and night at 16 s. Each must be darker than the one before by 0.05,
    // which an instant switch to night would fail, since dusk and night would then look alike.
    RunFor(5);
    const float dusk = Brightness(ColorAt(Photograph("dusk"), farGround));
    RunFor(11);
    EXPECT_LT(dusk, day - 0.05f);
    EXPECT_LT(Brightness(ColorAt(Photograph("night"), farGround)), dusk - 0.05f);
}

TEST_F(Pictures, DepthOfFieldBlursSomeOfThePicture) {
    OpenStage();
    Shot("Door").Do();
    RunFrames();
    // Taken from the same shot before the blur is set up, as the picture to compare with.
    const Image sharp = Graphics::Capture();
    Named<RegisterCamera>("Main Camera").SetupDepthOfField();
    RunFor(2);
    // The lower bound shows that something blurs, the upper one that most of the picture stays as
    // it was. At this size that is between about 691 and 46,080 pixels.
    EXPECT_THAT(Change(sharp, Photograph("depth_of_field")), testing::AllOf(testing::Gt(0.003f), testing::Lt(0.2f)));
}

TEST_F(Pictures, TheDarkMaskSparesOnlyTheLightInALetterboxToo) {
    // 640 by 360 is 16:9 and 480 by 360 is 4:3, so the mask is tested at two shapes of screen.
    for (const int width : {640, 480}) {
        Resize(width, 360);
        OpenStage();
        Named("Main Camera").Add(*TypeInfo::Find("Letterbox"));
        // Moved before the lit picture is taken, so that the darkness is the difference between
        // the two pictures.
        Named("Lamplight").SetPosition({-3, 0, -4});
        RunFrames();
        const Image lit = Graphics::Capture();
        Named("Darkness").SetActive(true);
        RunFrames(3);
        const Image dark = Photograph(fmt::format("dark_{}", width));

        // Dividing by the lit picture takes the ground's own colour out of the result: 1 means
        // untouched, 0 means black.
        const auto kept = [&](Vector3 place) {
            return Brightness(ColorAt(dark, place)) / Brightness(ColorAt(lit, place));
        };
        EXPECT_GT(kept(PlaceOf("Lamplight")), 0.95f) << width;
        EXPECT_LT(kept({4, 0, 8}), 0.25f) << width;
    }
}

TEST_F(Pictures, LabelsShowOverTheLevel) {
    OpenLevel();
    const Image bare = Graphics::Capture();
    Shot("Front").Do();
    RunFor(1.5f);
    const Image labelled = Photograph("labels");
    // Both pictures are read at the same pixel, the one where the label's place falls, so a label
    // that failed to appear there leaves the colours equal.
    for (const char* label : {"Labels/Circle", "Labels/Triangle", "Labels/Message", "Labels/Deliver", "Labels/Sign"})
        EXPECT_NE(ColorAt(labelled, PlaceOf(label)), ColorAt(bare, PlaceOf(label))) << label;
}

TEST_F(Pictures, AFallingCrateHasAShadowRaisesDustAndSmokes) {
    OpenLevel();
    Named("Crate").SetPose({-4, 3, 1}, {});
    // The ground straight under the crate, with the same x and z. It is compared with open ground
    // elsewhere while the crate is still in the air.
    const Vector3 below{-4, 0, 1};
    RunFor(0.3f);
    EXPECT_LT(Brightness(ColorAt(Photograph("shadow"), below)),
              Brightness(ColorAt(Graphics::Capture(), {3, 0, -4})) - 0.03f);
    RunFor(0.65f);
    const Image dusty = Photograph("dust");
    // Hiding the puff and capturing again without running a frame leaves the dust as the only
    // difference.
    Named("Dust Puff").SetActive(false);
    EXPECT_GT(Change(dusty, Graphics::Capture()), 0.001f);

    SmokeTrail& smoke = *World::Instantiate(Content::Template("Particles/Smoke Trail")).Get<SmokeTrail>();
    // Set before the next frame runs, so the trail has both flags when it first updates.
    smoke.followsHole = smoke.startActive = true;
    RunFor(3);
    EXPECT_GT(Change(dusty, Photograph("smoke")), 0.01f);
}

TEST_F(Pictures, ACutsceneShowsBarsUntilItEnds) {
    OpenLevel();
    const Image before = Graphics::Capture();
    Named<GameCutscene>("Reveal").OnPlay();
    RunFor(1.5f);
    const Image during = Photograph("cutscene");
    // Reads the middle column three rows in from the top and from the bottom edge; in a picture
    // 360 high those are rows 3 and 356.
    for (const int y : {3, during.height - 4})
        EXPECT_LT(Brightness(during.At(during.width / 2, y)), 0.2f) << y;

    RunFor(3);
    const Image after = Graphics::Capture();
    EXPECT_NEAR(Brightness(after.At(after.width / 2, 3)), Brightness(before.At(before.width / 2, 3)), 0.05f);
}

TEST_F(Pictures, TheGameOverSignComesTogetherOutOfNothing) {
    OpenStage();
    const Image empty = Photograph("sign_0");
    Add(R"(
- name: Sign
  at: [0, 7, -10]
  turn: [35, 0, 0]
  QuadRenderer: {size: [6, 2], color: red, material: Effects/Displaced}
  GameOverCutsceneManager: {gameOverRenderer: self, playMusicAfter: false}
)");
    // The sign is in the scene by now but must not show until GameOver is sent.
    EXPECT_LT(Change(empty, Photograph("sign_1")), 0.005f);
    Named("Sign").Send("GameOver");
    RunFor(1);
    const float torn = Change(empty, Photograph("sign_2"));
    RunFor(2);
    const float whole = Change(empty, Photograph("sign_3"));
    EXPECT_GT(torn, 0.02f);
    // The sign has to cover at least a fifth more of the picture at 3 s than at 1 s, so it must
    // still be incomplete at the earlier moment.
    EXPECT_GT(whole, torn * 1.2f);
}
