#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "presentation/StageTest.h"
#include "presentation/sound/AudioLooper.h"
#include "presentation/sound/MusicManager.h"
#include "presentation/sound/ReusableSound.h"

/// With plain tones in place of the game's sounds, so that no test depends on how long those last or fade.
class Sounds : public StageTest {
protected:
    Sounds() {
        // The other sound files are overwritten with empty ones rather than removed. The names the
        // tests need are then defined again below as test tones.
        for (const std::string& file : Content::Files("sounds"))
            if (file != "sounds/test_tones.yaml")
                Content::AddFile(file, "");
        // Two names may share a tone and still be told apart, because IsPlaying is asked by name.
        Content::AddFile("sounds/stand_ins.yaml", R"(
mus_field: {same: Test Tune}
amb_field: {same: Test Hum}
amb_cave: {same: Test Hum}
Impact Generic: {same: Test Beep}
Impact Dirt: {same: Test Beep}
)");
    }
};

// Stops the build if the numbering shifts: a track inserted before levelselect would make it 48.
static_assert(int(MusicTrack::levelselect) == 47 && int(MusicTrack::takeoff_intro) == 57, "tracks keep their numbers");

TEST_F(Sounds, MusicIsChosenThenStartedAndNeverRestarted) {
    Load("- MusicManager: {}");
    RM::musicManager->SetMusic(MusicTrack::field);
    EXPECT_FALSE(Audio::IsPlaying("mus_field"));
    RM::musicManager->StartMusic();
    // The handle is kept to tell a track that goes on playing from the same track started afresh.
    const Sound playing = Audio::CurrentMusic();
    ASSERT_TRUE(playing.IsPlaying());

    RM::musicManager->PauseMusic();
    RunFor(1);
    EXPECT_TRUE(playing.IsPaused());
    RM::musicManager->UnpauseMusic(-1);

    // A new scene brings a new manager. Asked for the track that is already playing, it must take
    // over that very sound.
    Load("- MusicManager: {}");
    RM::musicManager->SetMusic(MusicTrack::field);
    RM::musicManager->StartMusic();
    EXPECT_EQ(Audio::CurrentMusic(), playing);
    RM::musicManager->StopMusic();
    EXPECT_FALSE(Audio::IsPlaying("mus_field")) << "the next scene can stop what it took over";
}

TEST_F(Sounds, OneBedOfAmbiencePlaysAtATime) {
    Load("- {MusicManager: {}, GameMusic: field}");
    RM::musicManager->SetAmbient(AmbientTrack::field);
    // Asked for without a frame in between, so cave replaces field before field has had time to
    // play. The 3 s let the change finish.
    RM::musicManager->SetAmbient(AmbientTrack::cave);
    RunFor(3);
    EXPECT_TRUE(Audio::IsPlaying("mus_field"));
    EXPECT_FALSE(Audio::IsPlaying("amb_field"));
    EXPECT_TRUE(Audio::IsPlaying("amb_cave"));

    RM::musicManager->StopAmbience();
    RunFor(2.1f);
    EXPECT_FALSE(Audio::IsPlaying("amb_cave"));
}

TEST_F(Sounds, ThingsSettleInSilenceThenSoundLikeTheGroundTheyHit) {
    Load(R"(
- {use: Stage/Floor}
- {use: Stage/Crate, at: [0, 1, 0], ImpactSounds: {customSound: Test Beep}}
)");
    const auto beeps = [] { return Audio::IsPlaying("Test Beep"); };
    // RunUntil returns false when the time runs out, so this demands silence for the whole 1.5 s
    // in which the crate drops and settles.
    EXPECT_FALSE(RunUntil(beeps, 1.5f));
    Named("Crate").Translate(Vec3::UP);
    EXPECT_TRUE(RunUntil(beeps, 1));
    EXPECT_TRUE(Audio::IsPlaying("Impact Generic"));

    // The same crate sound on the level's ground must come out as dirt rather than generic.
    OpenLevel();
    Named("Crate").Translate(Vec3::UP);
    EXPECT_TRUE(RunUntil([] { return Audio::IsPlaying("Impact Dirt"); }, 1));
}

TEST_F(Sounds, ALoopGlidesToItsVolumeAndAnEmptyRangeIsASwitch) {
    Load("[]");
    AudioLooper loop;
    loop.Initialize("Test Hum", 0, true, false);
    // The last value is placed within the range of the first two: 5 between 0 and 10 gives a
    // volume of 0.5. One update must leave it near silence and sixty must bring it there.
    loop.SetVolume(0, 10, 5);
    loop.Update();
    EXPECT_LT(loop.GetAudioObject().Volume(), 0.1f);
    for (int frame = 0; frame < 60; ++frame)
        loop.Update();
    EXPECT_NEAR(loop.GetAudioObject().Volume(), 0.5f, 0.01f);

    loop.SetUseSpringVolume(false);
    // With both ends at 3 there is no range to divide by, so the volume jumps: 0 up to and
    // including 3, and 1 above it. The spring is off, so it applies without an Update.
    for (const auto& [t, volume] : {std::pair{2.0f, 0.0f}, {3.0f, 0.0f}, {4.0f, 1.0f}}) {
        loop.SetVolume(3, 3, t);
        EXPECT_EQ(loop.GetAudioObject().Volume(), volume) << t;
    }
}

TEST_F(Sounds, SourcesFollowTheirCategoryAndCutThemselvesOff) {
    Load(R"(
- {name: Radio, AudioSource: {volume: 0.8}, AudioSourceHandler: MUSIC}
- {name: Toy, ReusableSound: {}}
)");
    Audio::SetCategoryVolume("Music", 0.75f);
    Named<ReusableSound>("Toy").PlaySound("Test Hum");
    // Played on the same object in the same frame, so the second sound has to cut off the first.
    Named<ReusableSound>("Toy").PlaySound("Test Beep");
    RunFor(0.5f);
    // The source's own 0.8 times the category's 0.75.
    EXPECT_FLOAT_EQ(Named<AudioSource>("Radio").volume, 0.6f);
    EXPECT_TRUE(Audio::IsPlaying("Test Beep"));
    EXPECT_FALSE(Audio::IsPlaying("Test Hum"));
}

TEST_F(Sounds, AMenusMusicAndItsCueBankAreSingle) {
    Load(R"(
- {name: GameMusic}
- {name: Menu, MenuMusic: {}, CheckForCueBank: [{cueBankTemplate: /Stage/Floor}, {cueBankTemplate: /Stage/Floor}]}
)");
    EXPECT_FALSE(World::Find("GameMusic"));
    // The menu and one floor: two checks ask for the same template, but a single copy may be made.
    EXPECT_EQ(World::Roots().size(), 2);
    Load("[]");
    EXPECT_TRUE(World::Find("Menu"));
}
