#pragma once

#include "core/RM.h"
#include "core/boot/Boot.h"
#include "core/boot/StartupWatch.h"
#include "core/flow/SceneManager.h"
#include "interface/effects/NuvScreenFade.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "support/WorldTest.h"

/// The game as it ships, with its own story, started as `sinkwell` starts it.
class WholeGameTest : public WorldTest {
protected:
    WholeGameTest() { fps = 10; } // The longest frames there are, to keep the waits short.

    /// Quits, starts again with the same saves, and waits for the title. Throws if the game gives up.
    void Launch() {
        Restart();
        Boot::StartGame();
        StartupWatch::Begin();
        ASSERT_TRUE(Reaches("titlescreen"));
    }

    /// Waits for that scene, and for its fade in.
    [[nodiscard]] bool Reaches(std::string_view scene) {
        const auto isThere = [&] {
            return Scenes::ActiveName() == scene && RM::screenFade && !RM::screenFade->GetIsFading() &&
                   !RM::sceneManager->GetIsLoadingScene();
        };
        return RunUntil(isThere, 20);
    }

    /// Clicks an object of the HUD.
    void Press(std::string_view name) {
        Input::Send(InputEvent::MouseMove(Vector2(RM::hudCamera->WorldToScreenPoint(Named(name).Position()))));
        for (const bool pressed : {true, false}) {
            Input::Send(InputEvent::Mouse(MouseButton::Left, pressed));
            RunFrames(3);
        }
    }
};
