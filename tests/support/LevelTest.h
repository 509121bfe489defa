#pragma once

#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "support/WorldTest.h"

/// A test in a real level with an open hole, which it plays as a player would: through the mouse.
///
///     LoadLevel("- {use: Test/Cube, at: [3, 0, 0]}");
///     ASSERT_TRUE(Swallow("Cube"));
///
/// The templates `Test/Cube`, `Test/Ball` (0.5 across) and `Test/Plank` are swallowables that do not win the level.
class LevelTest : public WorldTest {
protected:
    /// The hole opens at the origin, and may launch. The first shot sees x from -8 to 8 and z from -5 to 10; the second
    /// is the same from further back. `objects` is a list as in a scene file, and `rig` holds more keys for the level's
    /// own object, such as "FallStateSetManager: {...}".
    void LoadLevel(std::string_view objects = "", float holeScale = 1, std::string_view rig = "") {
        Load(fmt::format("- {{use: Test/Level, LevelSettings: {{holeStartScale: {}}}, {}}}\n{}", holeScale, rig,
                         Unindented(objects)));
        AwaitOpenHole();
    }

    /// Until it has opened and answers the hand in full.
    void AwaitOpenHole() {
        ASSERT_TRUE(RunUntil([] { return RM::levelSettings && RM::levelSettings->GetIsPlaying(); }));
        RunFor(RM::holeMovement->modTime);
    }

    static Vector2 OnScreen(Vector3 point) { return RM::mainCamera->WorldToScreenPoint(point); }
    static Vector3 At(std::string_view name) { return Named(name).Position(); }
    static float HoleDistanceTo(Vector3 point) { return Length(WithY(point - RM::holePos, 0)); }

    /// Presses on the hole, drags to that point of the ground, and lets go once the hole has had time to settle.
    void SteerTo(Vector3 point, float seconds = 0.5f) {
        const Vector3 from = RM::holePos;
        Input::Send(InputEvent::MouseMove(OnScreen(from)));
        Input::Send(InputEvent::Mouse(MouseButton::Left, true));
        RunFrames();
        for (float time = 0; time < seconds;) {
            time += 1 / fps;
            Input::Send(InputEvent::MouseMove(OnScreen(Lerp(from, WithY(point, from.y), time / seconds))));
            RunFrames();
        }
        RunFor(0.5f);
        Input::Send(InputEvent::Mouse(MouseButton::Left, false));
        RunFrames();
    }

    /// Steers under it, and waits for it to be swallowed. False if it is not.
    [[nodiscard]] bool Swallow(std::string_view name) {
        const Ref<FallState> fallState = Named<FallState>(name);
        SteerTo(fallState->Owner().Position());
        return RunUntil([&] { return !fallState || fallState->GetInHole(); }, 4);
    }

    void Click(MouseButton button = MouseButton::Left) {
        for (const bool pressed : {true, false}) {
            Input::Send(InputEvent::Mouse(button, pressed));
            RunFrames();
        }
    }
    void Launch() { Click(MouseButton::Right); }

    /// Points at that place in the world, and clicks there, as on a button in the level.
    void PressAt(Vector3 point) {
        Input::Send(InputEvent::MouseMove(OnScreen(point)));
        RunFrames();
        Click();
    }

    /// With water effects, and a spring at (-5, 0, -2) to fill the hole at.
    void LoadWetLevel(std::string_view objects) {
        LoadLevel(
            fmt::format("- {{use: Water/Effects}}\n- {{use: Water/Spring, at: [-5, 0, -2], scale: 1}}\n{}", objects));
    }

    /// Fills up at the spring, and fires from there.
    void SquirtAt(Vector3 point) {
        SteerTo({-5, 0, -2});
        ASSERT_TRUE(RM::holeContents->GetWater());
        SteerTo(point);
        Launch();
        RunFor(0.8f);
    }

private:
    /// Lets a test indent its list of objects as it likes.
    static std::string Unindented(std::string_view text) {
        const std::size_t first = text.find_first_not_of(" \n");
        if (first == std::string_view::npos)
            return "";
        const std::size_t lineStart = text.rfind('\n', first) + 1;
        const std::string margin = "\n" + std::string(first - lineStart, ' ');
        std::string result(text.substr(first));
        for (std::size_t at = 0; (at = result.find(margin, at)) != std::string::npos; ++at)
            result.replace(at, margin.size(), "\n");
        return result;
    }
};
