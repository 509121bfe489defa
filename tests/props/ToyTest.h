#pragma once

#include "platform/physics/Rigidbody.h"
#include "support/LevelTest.h"

/// A level that is played at a slow and at a fast frame rate. Give each suite its own alias, and `AT_BOTH_RATES` that.
class ToyTest : public LevelTest, public testing::WithParamInterface<int> {
protected:
    ToyTest() { fps = static_cast<float>(GetParam()); }

    static Vector3 At(std::string_view name) { return Named(name).Position(); }
    static bool IsOn(std::string_view name) { return Named(name).IsActive(); }

    static int CountNamed(std::string_view beginning) {
        const std::vector<Ref<FallState>> all = World::FindAll<FallState>();
        return static_cast<int>(
            std::ranges::count_if(all, [&](Ref<FallState> one) { return one->Owner().Name().starts_with(beginning); }));
    }

    void PressAt(Vector3 point) {
        Input::Send(InputEvent::MouseMove(OnScreen(point)));
        RunFrames();
        Click();
    }

    /// The farthest that it strays from where it is, in the next second.
    float Jitter(std::string_view name) {
        const SceneObject& object = Named(name);
        const Vector3 start = object.TransformPoint(Vec3::ONE);
        float farthest = 0;
        for (int frame = 0; frame < GetParam(); ++frame) {
            RunFrames();
            farthest = std::max(farthest, Distance(start, object.TransformPoint(Vec3::ONE)));
        }
        return farthest;
    }
    static constexpr float STILL = 0.01f;

    /// Swallows it, and launches it from that point.
    void LaunchFrom(std::string_view name, Vector3 point) {
        ASSERT_TRUE(Swallow(name));
        SteerTo(point);
        Launch();
    }
};

#define AT_BOTH_RATES(Suite)                                                                                           \
    INSTANTIATE_TEST_SUITE_P(Fps, Suite, testing::Values(30, 144), testing::PrintToStringParamName())
