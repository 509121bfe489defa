#pragma once

#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/LevelTest.h"

/// A level that is played at a slow and at a fast frame rate. Give each suite its own alias or class, and
/// `AT_BOTH_RATES` that.
class TwoRateLevelTest : public LevelTest, public testing::WithParamInterface<int> {
protected:
    TwoRateLevelTest() { fps = static_cast<float>(GetParam()); }

    static bool IsOn(std::string_view name) { return Named(name).IsActive(); }
    static float SpeedOf(std::string_view name) { return Length(Named<Rigidbody>(name).Velocity()); }

    /// Calls `look` after every frame.
    void Watch(float seconds, const std::function<void()>& look) {
        for (float time = 0; time < seconds; time += 1 / fps) {
            RunFrames();
            look();
        }
    }
};

#define AT_BOTH_RATES(Suite)                                                                                           \
    INSTANTIATE_TEST_SUITE_P(Fps, Suite, testing::Values(30, 144), testing::PrintToStringParamName())
