/*
 * Writes two frequent lines and one detailed line per frame at a given verbosity and checks which
 * come through: at level 1 the frequent ones are thinned out to one a second, and at level 2
 * everything shows.
 */
#include "platform/base/Log.h"
#include "support/WorldTest.h"

namespace {

class Logging : public WorldTest {
protected:
    Logging() { keepsInfo = true; }
    // The verbosity outlives the fixture, so it is put back for the tests that follow.
    ~Logging() override { Log::SetVerbose(0); }

    /// Two and a half seconds at 60 frames a second, in each of which a creature reports where it is and the save
    /// dumps its record.
    std::vector<std::string> LinesOfAFranticLevel(int verbosity) {
        Log::SetVerbose(verbosity);
        for (int frame = 0; frame < 150; ++frame) {
            Log::Often("Bat at {}", frame);
            Log::Often("Moth at {}", frame);
            Log::Detail("record {}", frame);
            RunFrames();
        }
        return TakeInfo();
    }
};

TEST_F(Logging, AFrequentLineShowsOnceASecondAndSaysHowManyItHeldBack) {
    const std::vector<std::string> lines = LinesOfAFranticLevel(1);
    // The line of frame 0 shows, those of frames 1 to 59 are held back, and frame 60 shows with
    // the count of 59. Frames 121 to 149 are held back too, and no later line reports them.
    EXPECT_THAT(lines, testing::ElementsAre("Bat at 0", "Moth at 0", "Bat at 60 (and 59 more like it)",
                                            "Moth at 60 (and 59 more like it)", "Bat at 120 (and 59 more like it)",
                                            "Moth at 120 (and 59 more like it)"))
        << "Each place keeps its own clock, and a record's dump waits for the second level.";
}

TEST_F(Logging, TheSecondLevelShowsEveryLine) {
    const std::vector<std::string> lines = LinesOfAFranticLevel(2);
    ASSERT_EQ(lines.size(), 3 * 150u);
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 6),
                testing::ElementsAre("Bat at 0", "Moth at 0", "record 0", "Bat at 1", "Moth at 1", "record 1"));
}

} // namespace
