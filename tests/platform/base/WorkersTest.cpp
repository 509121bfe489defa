/*
 * Checks that Workers::Share covers a range exactly once in pieces no longer than the chunk, and
 * that a range of one chunk stays on the caller's thread.
 */
#include "platform/base/Workers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(WorkersTest, EveryIterationRunsOnceWhateverTheChunk) {
    // An empty range, one shorter than its chunk, single steps, an uneven split (1000 by 7 leaves
    // 6 over) and an even one.
    for (const auto [count, chunk] :
         {std::pair<std::size_t, std::size_t>{0, 8}, {5, 8}, {1000, 1}, {1000, 7}, {4096, 32}}) {
        // Atomic, since pieces may run on several threads at once.
        std::vector<std::atomic<int>> runs(count);
        Workers::Share(count, chunk, [&](std::size_t begin, std::size_t end) {
            EXPECT_LE(end - begin, chunk);
            for (std::size_t i = begin; i < end; ++i)
                ++runs[i];
        });
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(runs[i], 1) << "iteration " << i << " of " << count << " by " << chunk;
    }
}

TEST(WorkersTest, AShortLoopStaysOnTheCallingThread) {
    std::vector<std::thread::id> threads;
    // The vector has no lock, which is sound only while the body stays on this thread.
    Workers::Share(16, 16, [&](std::size_t, std::size_t) { threads.push_back(std::this_thread::get_id()); });
    EXPECT_THAT(threads, testing::ElementsAre(std::this_thread::get_id()));
}
