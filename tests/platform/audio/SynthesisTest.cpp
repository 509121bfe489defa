#include "platform/audio/Audio.h"
#include "platform/audio/CueIndex.h"
#include "platform/audio/synthesis/EffectClip.h"
#include "platform/audio/synthesis/ScoreClip.h"
#include "platform/base/PerRun.h"
#include "platform/content/ContentStore.h"
#include "support/WorldTest.h"

#include <numeric>
#include <set>

using namespace testing;

namespace {

/// Fails if a clip is silent, clips, has the wrong length, or clicks where it begins, ends or loops.
void ExpectClean(const AudioClip& clip, bool loops) {
    const Samples samples = clip.Render();
    const std::vector<float>& values = samples.values;
    const auto step = static_cast<size_t>(samples.channels);
    EXPECT_NEAR(static_cast<float>(samples.Frames()) / SAMPLE_RATE, clip.Duration(), 1e-3f);
    EXPECT_THAT(samples.Peak(), AllOf(Gt(0.05f), Lt(0.9f)));
    EXPECT_TRUE(std::isfinite(std::accumulate(values.begin(), values.end(), 0.0f)));

    const float first = values.front(), last = values[values.size() - step];
    if (!loops) {
        EXPECT_LT(std::max(std::abs(first), std::abs(last)), 0.02f);
        return;
    }
    constexpr size_t NEIGHBOURS = 2000;
    float biggestNearby = 0.002f;
    for (size_t i = step; i < NEIGHBOURS; i += step) {
        const size_t fromEnd = values.size() - i;
        biggestNearby = std::max({biggestNearby, std::abs(values[i] - values[i - step]),
                                  std::abs(values[fromEnd] - values[fromEnd - step])});
    }
    EXPECT_LT(std::abs(first - last), 1.5f * biggestNearby);
}

} // namespace

TEST(EffectClipTest, EveryKindOfLayerRendersCleanlyOnceAndInALoop) {
    for (const char* recipe :
         {"sine 93.7>151>93.7 vibrato 3.3 2 tremolo 1.7 0.5", "triangle 61.3 fm 2.76 2", "saw 55.4 lp 200>900>200 q 8",
          "square 71.1 drive 4 lp 500", "rumble gust 0.7 0.9", "pink bp 300 q 20", "cello C3>D3>C3",
          "snare 0.3s at 0.9 echo 0.2 0.5", "marimba C4 G4 0.4s scatter 9 jitter 2 rise 1 fade 0.9"}) {
        SCOPED_TRACE(recipe);
        ExpectClean(EffectClip(recipe, 0, 1), false);
        ExpectClean(EffectClip(recipe, 1.1f, 1), true);
    }
}

TEST(ScoreClipTest, WordsBecomeNotesInTime) {
    const struct {
        const char* chords;
        const char* line;
        float swing;
        const char* notes; ///< key@start+length, in beats.
    } cases[] = {
        {"C | C", "C4 - (D4 Eb4) F#4 | - . . .", 0, "60@0+2 62@2+0.5 63@2.5+0.5 66@3+2"},
        {"Am G7/B", "1 3 0 7", 0, "69@0+1 72@1+1 71@2+1 77@3+1"},
        {"C | F", "-5+8", 0, "55@0+4 72@0+4 60@4+4 77@4+4"},
        {"G", "x", 0, "62@0+4 67@0+4 71@0+4"},
        {"C", "(1 1) . . .", 1, "60@0+0.67 60@0.67+0.33"},
    };
    for (const auto& test : cases) {
        ScoreClip clip({.tempo = 60, .swing = test.swing}, {{.instrument = {}, .legato = 1}});
        clip.BeginSection(ScoreLine::Parse(test.chords));
        clip.AddLine(0, ScoreLine::Parse(test.line));
        std::string notes;
        for (const Note& note : clip.Notes())
            notes += fmt::format(" {}@{:.2g}+{:.2g}", note.key, note.start, note.length);
        EXPECT_EQ(notes.substr(1), test.notes) << test.line;
    }
}

namespace {

/// The names of the cues that a world reads, listed before any world exists, so that each cue is a case of its own.
std::vector<std::string> CueNames() {
    PerRun<ContentStore>().Mount(WorldTest::ContentFolders());
    std::vector<std::string> names = PerRun<CueIndex>().Names();
    EndRun();
    return names;
}

/// A case's name holds letters, digits and underscores only; its number keeps apart two names that differ only in
/// signs.
std::string CaseName(const TestParamInfo<std::string>& info) {
    std::string name = fmt::format("{}_", info.index);
    for (const char c : info.param)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace

class ShippedSoundTest : public WorldTest, public WithParamInterface<std::string> {};

TEST_P(ShippedSoundTest, NothingClipsClicksOrIsSilent) {
    const Cue* cue = Audio::FindCue(GetParam());
    ASSERT_TRUE(cue);
    // A clip that cues share is checked with the first of them by name, as that one plays it. The faults of the
    // others are for their own cases to report.
    std::set<const AudioClip*> earlier;
    for (const Cue* other : Audio::AllCues())
        if (other->name < cue->name)
            for (const auto& clip : other->variants)
                earlier.insert(clip.get());
    TakeErrors();
    for (const auto& clip : cue->variants)
        if (earlier.insert(clip.get()).second)
            ExpectClean(*clip, cue->loop);
}

INSTANTIATE_TEST_SUITE_P(Cues, ShippedSoundTest, ValuesIn(CueNames()), CaseName);
