/*
 * Sets up level tests whose parameter is the frame rate, with short ways to find objects by name,
 * read speeds, count bodies and click on a point in the world.
 */
#pragma once

#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/LevelTest.h"

/// A level test that is run at a low and at a high frame rate.
class MachineTest : public LevelTest, public testing::WithParamInterface<int> {
protected:
    MachineTest() { fps = static_cast<float>(GetParam()); }

    static Vector3 At(std::string_view name) { return Named(name).Position(); }
    static float SpeedOf(std::string_view name) { return Length(Named<Rigidbody>(name).Velocity()); }
    // The name has to match in full, so a copy with a suffix to its name is not counted.
    static int CountNamed(std::string_view name) {
        return static_cast<int>(std::ranges::count_if(
            World::FindAll<Rigidbody>(), [&](Ref<Rigidbody> body) { return body->Owner().Name() == name; }));
    }

    void ClickOn(Vector3 point) {
        Input::Send(InputEvent::MouseMove(OnScreen(point)));
        RunFrames();
        Click();
    }
};
