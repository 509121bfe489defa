/*
 * Checks playback by measuring the sound that comes out. With the loopback output the engine adds
 * what it plays to Audio::Mix as frames run; Listen cuts one channel of a stretch out of it, and
 * Heard works out its level, pitch and biggest step. Tests change a sound, let the change settle,
 * and compare such stretches. Without UseLoopback nothing is heard, yet cues must keep the same
 * time. The device tests at the end use the sound library's own drivers, in child processes.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/synthesis/Samples.h"
#include "platform/content/Content.h"
#include "support/WorldTest.h"

using namespace testing;

namespace {

constexpr float SILENT = 1e-3f;

/// One channel of a stretch of the mix.
struct Heard {
    Samples samples;

    float Level() const { return samples.Loudness(static_cast<float>(samples.Frames()) / SAMPLE_RATE); }

    // Counts the upward crossings of zero, one for each cycle of a plain tone, and divides by the
    // stretch's length: 50 rises in 0.25 seconds make 200 Hz. In a stretch that short, one
    // crossing more or less shifts the result by 4 Hz, which is why callers allow at least 5. The
    // stretch must not be empty.
    float Hertz() const {
        int rises = 0;
        for (size_t i = 1; i < samples.Frames(); ++i)
            rises += samples.values[i - 1] < 0 && samples.values[i] >= 0;
        return static_cast<float>(rises) * SAMPLE_RATE / static_cast<float>(samples.Frames());
    }

    // A click is a sudden step between two neighbouring samples, so it shows here even when it is
    // too short to change the level.
    float BiggestJump() const {
        float jump = 0;
        for (size_t i = 1; i < samples.Frames(); ++i)
            jump = std::max(jump, std::abs(samples.values[i] - samples.values[i - 1]));
        return jump;
    }
};

} // namespace

class AudioTest : public WorldTest {
protected:
    void UseLoopback() {
        settings.sound = EngineSettings::Sound::Loopback;
        Restart();
    }

    // The mix keeps growing, so the frames present before the run mark where this stretch begins.
    // Left and right alternate in it: frame 3 has its left sample at index 6 and its right one at
    // 7. Each call moves time on, so two calls never hear the same stretch.
    Heard Listen(float seconds, size_t channel = 0) {
        const size_t first = Audio::Mix().Frames();
        RunFor(seconds);
        Heard heard;
        for (size_t frame = first; frame < Audio::Mix().Frames(); ++frame)
            heard.samples.values.push_back(Audio::Mix().values[2 * frame + channel]);
        return heard;
    }

    /// Once any change has taken hold.
    Heard Settled(size_t channel = 0) {
        RunFor(0.1f);
        return Listen(0.25f, channel);
    }
};

TEST_F(AudioTest, ACuePlaysForItsDelayAndLengthWithOrWithoutAnOutputAndWhilePaused) {
    for (bool hasOutput : {false, true}) {
        if (hasOutput)
            UseLoopback();
        // With game time stopped, the cue must still start, sound and end.
        Time::SetScale(0);
        const Sound beep = Audio::Play("Test Beep", 1, 0.5f);
        beep.SetPitch(2);
        // Silent up to 0.45 seconds, heard before 0.9 and over by 1.1: the cue waits out its delay
        // of 0.5 seconds, and the double pitch does not shorten that wait.
        EXPECT_LT(Listen(0.45f).samples.Peak(), SILENT);
        EXPECT_EQ(Listen(0.45f).samples.Peak() > 0.1f, hasOutput);
        EXPECT_TRUE(beep.IsPlaying() && Audio::IsPlaying("Test Beep"));
        RunFor(0.2f);
        EXPECT_FALSE(beep.IsPlaying() || Audio::IsPlaying("Test Beep"));
        // The handle still works after the cue has ended, and playing it again skips the delay,
        // since it is heard within 0.1 seconds.
        beep.Play();
        EXPECT_EQ(Listen(0.1f).samples.Peak() > 0.1f, hasOutput);
        EXPECT_TRUE(beep.IsPlaying());
    }
}

TEST_F(AudioTest, AMissingCueWarnsOnceAndItsHandleIsHarmless) {
    const Sound sound = Audio::Play("No Such Cue");
    Audio::Play("No Such Cue");
    Audio::Play("");
    sound.Play();
    sound.Stop();
    EXPECT_FALSE(sound || sound.IsPlaying());
    // Three calls leave one warning: the repeated name is not reported again, and the empty one
    // not at all.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("No Such Cue")));
    Load("- {name: Radio, AudioSource: Nor This}");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(":1: missing cue 'Nor This'")));
}

TEST_F(AudioTest, VolumeCategoryPitchAndPanAreHeard) {
    UseLoopback();
    const Sound hum = Audio::Play("Test Hum");
    const Heard full = Settled();
    EXPECT_NEAR(full.Hertz(), 200, 5);

    hum.SetVolume(0.5f);
    hum.SetPitch(2);
    Audio::SetCategoryVolume(AudioCategory::SFX, 0.5f);
    const Heard quiet = Settled();
    // The sound's volume and its category's multiply, 0.5 * 0.5 = 0.25, while pitch 2 doubles the
    // 200 Hz.
    EXPECT_NEAR(quiet.Level() / full.Level(), 0.25f, 0.02f);
    EXPECT_NEAR(quiet.Hertz(), 400, 5);

    hum.SetPan(1);
    // The two channels come from successive stretches, which can be compared because the hum is
    // steady.
    EXPECT_GT(Settled(1).Level(), 3 * Settled(0).Level());

    Audio::SetCategoryVolume(AudioCategory::SFX, 0);
    // Raising the pause category must not bring back the hum, which belongs to SFX. The menu hum
    // then sounds at the full level although SFX is at 0.
    Audio::SetCategoryVolume(AudioCategory::SFX_PAUSE, 1);
    EXPECT_LT(Settled(1).Level(), SILENT);
    Audio::Play("Test Menu Hum");
    EXPECT_NEAR(Settled().Level(), full.Level(), 0.005f);
}

TEST_F(AudioTest, APlacedSoundIsHeardFromItsSideOfTheCameraAndFadesWithDistance) {
    UseLoopback();
    Load("- {name: Ears, tag: MainCamera, Camera: {}}");
    SceneObject& ears = Named("Ears");
    // Plays the hum at a place given relative to the camera and returns the left level as x and
    // the right as y. The camera stands away from the origin, so panning or fading measured from
    // the origin would show. The hum is destroyed and given time to fall silent, or it would leak
    // into the next case.
    const auto heard = [&](Vector3 place, float turn) {
        ears.SetPosition({5, 0, 5});
        ears.SetRotation(Euler(0, turn, 0));
        const Sound hum = Audio::PlayAt("Test Hum", place + Vector3(5, 0, 5));
        const Vector2 levels{Settled(0).Level(), Settled(1).Level()};
        hum.Destroy();
        RunFor(0.1f);
        return levels;
    };
    const Vector2 near = heard({0, 0, 10}, 0);
    EXPECT_NEAR(near.x / near.y, 1, 0.02f);

    // A ratio of 3 asks for the left to be over three times the right, 1/3 for the reverse, and 1
    // for both alike within 2%. The unturned camera looks along +z; turned by 90 it looks along
    // +x, so a sound at +z is on its left. The loudness is full at 25, half at 60 and a quarter at
    // 120, as 30 / distance gives, but at 3000 it stays at 0.1 where that would give 0.01.
    const struct {
        Vector3 place;
        float turn;
        float leftOverRight; ///< Below 1 for the right.
        float loudness;      ///< Of both channels together, beside `near`; 0 if it does not matter.
    } cases[] = {
        {{-10, 0, 0}, 0, 3, 0},   {{10, 0, 0}, 0, 1 / 3.0f, 0}, {{0, 0, -10}, 0, 1, 0},
        {{0, 0, 10}, 90, 3, 0},   {{-10, 0, 0}, -90, 1, 0},     {{0, 0, 25}, 0, 1, 1},
        {{0, 0, 60}, 0, 1, 0.5f}, {{0, 0, 120}, 0, 1, 0.25f},   {{0, 0, 3000}, 0, 1, 0.1f},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("at {} {} {}, turned {}", test.place.x, test.place.y, test.place.z, test.turn));
        const Vector2 levels = heard(test.place, test.turn);
        if (test.leftOverRight > 1) {
            EXPECT_GT(levels.x, test.leftOverRight * levels.y);
        } else if (test.leftOverRight < 1) {
            EXPECT_LT(levels.x, test.leftOverRight * levels.y);
        } else {
            EXPECT_NEAR(levels.x / levels.y, 1, 0.02f);
        }
        if (test.loudness > 0) {
            // The length of the pair joins both channels into one loudness, so how the sound is
            // split between them matters little. The tolerance is 10% of the expected value.
            EXPECT_NEAR(glm::length(levels) / glm::length(near), test.loudness, 0.1f * test.loudness);
        }
    }
}

TEST_F(AudioTest, ASpatialSourceFollowsItsObjectAndAPlainOneKeepsItsPan) {
    UseLoopback();
    Load(R"(
- {name: Ears, tag: MainCamera, Camera: {}}
- {name: Radio, at: [-10, 0, 0], AudioSource: {clip: Test Hum, loop: true, spatial: true, playOnEnable: true}}
- {name: Buzzer, at: [-10, 0, 0], AudioSource: {clip: Test Menu Hum, loop: true, pan: 1, playOnEnable: true}}
)");
    AudioSource& buzzer = Named<AudioSource>("Buzzer");
    // Both sources start by themselves, so this one is silenced for the radio to be measured
    // alone.
    buzzer.Stop();
    EXPECT_GT(Settled(0).Level(), 3 * Settled(1).Level());
    Named("Radio").SetPosition({10, 0, 0});
    EXPECT_LT(Settled(0).Level(), Settled(1).Level() / 3);

    Named<AudioSource>("Radio").Stop();
    buzzer.Play();
    const float left = Settled(0).Level(), right = Settled(1).Level();
    EXPECT_LT(3 * left, right) << "it is panned right, wherever its object is";
    // Switched while it plays: the source must move to its object's side, the left, despite its
    // pan to the right.
    buzzer.spatial = true;
    EXPECT_GT(Settled(0).Level(), 3 * Settled(1).Level());
}

TEST_F(AudioTest, StartingLoopingPausingAndStoppingNeverClick) {
    UseLoopback();
    // Puts silence into the mix ahead of the first start, so that the start is itself a step to be
    // measured.
    RunFor(0.1f);
    const Sound hum = Audio::Play("Test Hum");
    for (int round = 0; round < 5; ++round) {
        RunFor(0.62f);
        hum.Pause();
        EXPECT_LT(Settled().Level(), SILENT);
        hum.Unpause();
        RunFor(0.12f);
        // The hum is still playing here, so this starts it over in the middle of its wave.
        hum.Play();
        RunFor(0.12f);
    }
    hum.Destroy();
    EXPECT_LT(Settled().Level(), SILENT);

    // Takes the left channel of the whole mix since the restart, so that no pause, restart or loop
    // falls between two stretches.
    Heard left;
    for (size_t i = 0; i < Audio::Mix().values.size(); i += 2)
        left.samples.values.push_back(Audio::Mix().values[i]);
    // A sine of height A and frequency f changes by at most A * 2 * PI * f per second. At a peak
    // of 0.5 and 200 Hz that is about 628, divided by the sample rate for one sample. The margin
    // of 1.5 leaves room for fades but not for a jump.
    const float steepestOfTheTone = left.samples.Peak() * 2 * PI * 200 / SAMPLE_RATE;
    EXPECT_LT(left.BiggestJump(), 1.5f * steepestOfTheTone);
}

TEST_F(AudioTest, APileOfSoundsDoesNotClip) {
    UseLoopback();
    RunFor(0.1f);
    for (int i = 0; i < 30; ++i)
        Audio::Play("Test Beep");
    RunFor(0.5f);
    const Heard pile = Listen(0.25f);
    EXPECT_THAT(Audio::Mix().Peak(), AllOf(Gt(0.5f), Lt(1.0001f)));
    // A sine's peak is the square root of 2, about 1.414, times its level. Cutting off the tops
    // would bring the ratio nearer to 1, so this tells turning the pile down from clipping it.
    EXPECT_NEAR(pile.samples.Peak() / pile.Level(), std::sqrt(2.0f), 0.03f) << "still a sine, not flattened";
}

TEST_F(AudioTest, MusicFadesPausesAndGivesWayToTheNextTrack) {
    UseLoopback();
    Audio::Play("Test Beep");
    const float effectLevel = Listen(1).Level();
    const Sound first = Audio::PlayMusic("Test Tune");
    const Heard opening = Settled();
    EXPECT_NEAR(opening.Hertz(), 440, 10);
    EXPECT_LT(opening.Level(), 0.6f * effectLevel);

    Audio::PauseMusic(0.5f);
    // The fade takes 0.5 seconds, so the tune is still heard in the first 0.3. Once paused it no
    // longer counts as playing.
    EXPECT_GT(Listen(0.3f).Level(), 0.01f);
    RunFor(5);
    EXPECT_LT(Settled().Level(), SILENT);
    EXPECT_FALSE(Audio::IsPlaying("Test Tune"));
    Audio::UnpauseMusic(-1);
    // More than 5 seconds have passed, yet the 440 Hz note is still on: the pause held the tune's
    // position. The 880 Hz note follows only after it plays on.
    EXPECT_NEAR(Settled().Hertz(), 440, 10) << "it goes on with the first note";
    RunFor(1.3f);
    EXPECT_NEAR(Settled().Hertz(), 880, 20);

    Audio::PlayMusic("Test Tune Again");
    EXPECT_FALSE(first.IsPlaying() || Audio::IsPlaying("Test Tune"));
    // Ends the new track without a fade, so what is still heard can only be the old one, although
    // its handle already says that it has stopped.
    Audio::StopMusic(0);
    EXPECT_GT(Settled().Level(), 0.01f) << "the first is still fading out";
    RunFor(0.5f);
    EXPECT_LT(Settled().Level(), SILENT);
}

TEST_F(AudioTest, ASceneTakesItsLoopsAndSourcesWithIt) {
    Load(R"(
- {name: Radio, AudioSource: {clip: Test Menu Hum, loop: true, playOnEnable: true}}
- {name: Lasting, AudioSource: {clip: Test Tune Again, loop: true, playOnEnable: true}}
)");
    Named("Lasting").KeepAcrossScenes();
    // Of the sounds started by hand, the new scene ends the loop but lets the single shot and the
    // music finish. Of the sources, the one whose object is kept plays on.
    const Sound loop = Audio::Play("Test Hum"), shot = Audio::Play("Test Beep"), music = Audio::PlayMusic("Test Tune");
    EXPECT_TRUE(Audio::IsPlaying("Test Menu Hum"));
    Load("- {name: Next}");
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_FALSE(Audio::IsPlaying("Test Menu Hum"));
    EXPECT_TRUE(shot.IsPlaying() && music.IsPlaying() && Named<AudioSource>("Lasting").IsPlaying());
}

TEST_F(AudioTest, TheBankLoadsOverSomeFramesAndOnTheSameOneWithOrWithoutAnOutput) {
    std::vector<int> frames;
    for (bool hasOutput : {false, true}) {
        if (hasOutput)
            UseLoopback();
        EXPECT_FALSE(Audio::IsBankLoaded());
        Audio::LoadBank();
        int frame = 0;
        // LoadBank is called again after each frame until the bank is ready. The limit of 1000
        // turns a load that never ends into a failure below instead of a hang.
        for (; !Audio::IsBankLoaded() && frame < 1000; ++frame) {
            RunFrames();
            Audio::LoadBank();
        }
        frames.push_back(frame);
        Audio::Play("Test Beep");
        EXPECT_EQ(Listen(0.1f).samples.Peak() > 0.1f, hasOutput);
    }
    EXPECT_THAT(frames[0], AllOf(Gt(60), Lt(600)));
    // An equal count keeps a run the same, frame for frame, whether or not it has an output.
    EXPECT_EQ(frames[1], frames[0]);
}

TEST_F(AudioTest, AFaultyCueIsReportedWithItsLineAndSparesTheOthers) {
    // The score cases share this opening of two bars, C and G, and each adds its own faulty line
    // and the closing braces. Three bars of notes thus disagree with the chords, `b` is no listed
    // part, and a section `like: A` inside A refers to itself.
    const std::string score = "{parts: {a: piano}, sections: {A: {chords: C | G, ";
    const std::pair<std::string, std::string> faults[] = {
        {"kazoo 440", "kazoo"},
        {"sine 440 wobble 3", "wobble"},
        {"noise lp", "'lp' needs"},
        {"sine 30s repeat 9", "a minute"},
        {"{sound: sine, volumme: 1}", "volumme"},
        {"{sound: sine, category: Noise}", "Noise"},
        {"{same: Faulty0}", "Faulty0"},
        {score + "a: C4 H4}}}", "H4"},
        {score + "a: C4 (D4 E4}}}", "brackets"},
        {score + "a: C4 | C4 | C4}}}", "3 bars"},
        {score + "b: C4}}}", "part 'b'"},
        {score + "like: A}}}", "circle"},
    };
    std::string file = "Sound One: sine\n";
    for (size_t i = 0; i < std::size(faults); ++i)
        file += fmt::format("Faulty{}: {}\n", i, faults[i].first);
    Content::AddFile("sounds/faulty.yaml", file);

    for (size_t i = 0; i < std::size(faults); ++i) {
        EXPECT_FALSE(Audio::Play(fmt::format("Faulty{}", i)));
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(HasSubstr(fmt::format("faulty.yaml:{}", i + 2)), HasSubstr(faults[i].second))));
    }
    EXPECT_TRUE(Audio::Play("Sound One"));
}

/// The sound library reads its choice of driver once, so each of these runs in a process of its own.
class AudioDeviceDeathTest : public AudioTest {
protected:
    // Runs in the child process of EXPECT_EXIT and never returns. Its findings go to stderr,
    // because that is the stream the expected text is matched against.
    void PlayThrough(const char* driver) {
        setenv("ALSOFT_DRIVERS", driver, 1);
        settings.sound = EngineSettings::Sound::Device;
        Restart();
        const Sound music = Audio::PlayMusic("Test Tune");
        RunFor(0.5f);
        fmt::print(stderr, "playing {}, warnings {}", music.IsPlaying(), TakeWarnings().size());
        // _exit runs no destructors, so the device is closed by a restart without sound, and the
        // scratch folder is removed by hand.
        settings.sound = EngineSettings::Sound::None;
        Restart();
        std::filesystem::remove_all(scratch);
        _exit(0);
    }
};

TEST_F(AudioDeviceDeathTest, TheGamePlaysOnWithADeviceAndAfterOneWarningWithout) {
    // In this style the child starts the test program afresh instead of going on from a fork of a
    // process that may have threads and has used the sound library.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayThrough("null"), ExitedWithCode(0), "playing true, warnings 0");
    // With no such driver there is no device, but the music must still count as playing, at the
    // cost of one warning.
    EXPECT_EXIT(PlayThrough("none-such"), ExitedWithCode(0), "playing true, warnings 1");
}
