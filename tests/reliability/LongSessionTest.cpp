#include "core/level/LevelSettings.h"
#include "core/save/DataManager.h"
#include "platform/audio/Mixer.h"
#include "platform/base/PerRun.h"
#include "reliability/WholeGameTest.h"

#include <malloc.h>

namespace {

struct Footprint {
    int objects = World::ObjectCount();
    std::size_t sounds = PerRun<Mixer>().Voices().size();
    std::size_t bytes = mallinfo2().uordblks + mallinfo2().hblkhd; ///< 0 under the sanitizers, which find leaks anyway.
};

using LongSession = WholeGameTest;

TEST_F(LongSession, LoadingLevelsFiftyTimesLeavesMemoryObjectsAndSoundsFlat) {
    constexpr int LOADS = 50;
    constexpr std::size_t SLACK_BYTES = 64 << 10; // Containers keep the room that their fullest moment took.
    const std::vector<std::string> levels = Boot::DeliveryScenes();

    // Each level is left in mid-play, with its hole open and its music and loops going.
    const auto tour = [&] {
        for (int index = 0; index < std::ssize(levels); ++index) {
            DataManager::SetCurrentDelivery(index);
            RM::sceneManager->Play(levels[index]);
            ASSERT_TRUE(Reaches(levels[index]));
            RM::levelSettings->ForceStartLevel();
            ASSERT_TRUE(RunUntil([] { return RM::levelSettings->GetIsPlaying(); }));
        }
        RM::sceneManager->OnResetGame();
        ASSERT_TRUE(Reaches("titlescreen"));
        RunFor(5);
    };

    Launch();
    tour(); // Content is read on first use, and kept.
    tour();
    const Footprint before;
    for (std::size_t loads = 0; loads < LOADS && !HasFailure(); loads += levels.size())
        tour();
    const Footprint after;

    EXPECT_EQ(after.objects, before.objects);
    EXPECT_EQ(after.sounds, before.sounds);
    EXPECT_LE(after.bytes, before.bytes + SLACK_BYTES);
    RecordProperty("bytesGrown", static_cast<int>(after.bytes - before.bytes));
}

} // namespace
