#pragma once

#include "support/TwoRateLevelTest.h"

/// A level with props to press, launch at and count.
class PropTest : public TwoRateLevelTest {
protected:
    static constexpr float STILL = 0.01f;

    /// Of the active bodies.
    static int CountNamed(std::string_view beginning) {
        return static_cast<int>(std::ranges::count_if(World::FindAll<Rigidbody>(), [&](Ref<Rigidbody> body) {
            return body->Owner().Name().starts_with(beginning);
        }));
    }

    /// The farthest that it strays from where it is, in the next second.
    float Jitter(std::string_view name) {
        const SceneObject& object = Named(name);
        const Vector3 start = object.TransformPoint(Vec3::ONE);
        float farthest = 0;
        Watch(1, [&] { farthest = std::max(farthest, Distance(start, object.TransformPoint(Vec3::ONE))); });
        return farthest;
    }

    /// Swallows it, and launches it from that point.
    void LaunchFrom(std::string_view name, Vector3 point) {
        ASSERT_TRUE(Swallow(name));
        SteerTo(point);
        Launch();
    }
};
