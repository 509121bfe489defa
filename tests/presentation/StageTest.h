/*
 * Gives the presentation tests their two scenes, short ways to reach cameras and places by name,
 * and matchers for comparing positions. The helpers go through RM and named objects, so a scene
 * must be loaded before they are used.
 */
#pragma once

#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "platform/content/Content.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/camera/CameraManager.h"
#include "support/WorldTest.h"

MATCHER_P2(IsWithin, distance, wanted, fmt::format("is near {}, {}, {}", wanted.x, wanted.y, wanted.z)) {
    *result_listener << fmt::format("at {}, {}, {}", arg.x, arg.y, arg.z);
    // The matcher deduces the type of distance, so the cast lets a test pass a whole number too. A
    // point exactly at the distance still matches.
    return Distance(arg, wanted) <= static_cast<float>(distance);
}

inline auto IsAt(Vector3 wanted) {
    return IsWithin(0.01f, wanted);
}

/// Tests in the scenes "camera_stage" and "camera_level".
class StageTest : public WorldTest {
protected:
    /// At rest on the first of its three listed shots.
    void OpenStage() {
        LoadScene("camera_stage");
        Director().SetGameCameras({Shot("Front"), Shot("Side"), Shot("Behind")});
        // Starts at the first shot in the list above, Front, so the order there matters.
        Director().Setup(0);
        Settle();
    }

    /// With the hole open.
    void OpenLevel() {
        LoadScene("camera_level");
        RM::levelSettings->ForceStartLevel();
        ASSERT_TRUE(RunUntil([] { return RM::levelSettings->GetIsPlaying(); }));
        RunFor(1);
    }

    void Settle() {
        ASSERT_TRUE(RunUntil([] { return !Director().GetMoving(); }));
        // Two frames more, so that what follows the end of the move has happened too.
        RunFrames(2);
    }

    /// Adds objects to the running scene.
    void Add(std::string_view yaml) {
        // The counter gives each addition its own file, so a second one does not overwrite the
        // first. The frame at the end lets the new objects start up.
        const std::string name = fmt::format("added_{}", ++_added);
        Content::AddFile("scenes/" + name + ".yaml", std::string(yaml));
        Scenes::Load(name, LoadMode::Additive);
        RunFrames();
    }

    static CameraManager& Director() { return *RM::cameraManager; }
    static ButtonToCam& Shot(std::string_view name) { return Named<ButtonToCam>(name); }
    static Vector3 Eye() { return RM::mainCameraHolder->Position(); }
    static Vector3 PlaceOf(std::string_view name) { return Named(name).Position(); }

private:
    int _added = 0;
};
