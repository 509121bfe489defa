/*
 * Checks what happens to saved data when the program restarts, is killed in mid-save, finds a
 * damaged file or a full disk, and how records pass through XML and saves through the cloud
 * folder. Restart is the main tool: it makes the store read its values from disk again rather than
 * from memory. Most cloud tests call SignIn first, since without a folder a read is answered with
 * NotSignedIn.
 */
#include "platform/storage/CloudSaves.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/XmlRecord.h"
#include "support/WorldTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace testing;
namespace fs = std::filesystem;

using KeyValueStoreTest = WorldTest;

TEST_F(KeyValueStoreTest, ValuesSurviveARestart) {
    const std::string awkward = std::string("two\nlines, \"quotes\", \\, ñ and ") + '\0' + "\nend\n";
    KeyValueStore::SetString("a \"key\"", awkward);
    KeyValueStore::SetString("empty", "");
    KeyValueStore::SetInt("number", -12);
    KeyValueStore::SetInt("gone", 1);
    KeyValueStore::DeleteKey("gone");
    Restart();
    EXPECT_EQ(KeyValueStore::GetString("a \"key\""), awkward);
    EXPECT_EQ(KeyValueStore::GetString("empty", "fallback"), "");
    EXPECT_EQ(KeyValueStore::GetInt("number"), -12);
    EXPECT_EQ(KeyValueStore::GetInt("a \"key\"", 7), 7);
    EXPECT_FALSE(KeyValueStore::HasKey("gone"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(KeyValueStoreTest, AKillInMidSaveLosesAtMostThatSave) {
    // A large value makes each save take longer, so that more of the kills fall inside one.
    KeyValueStore::SetString("ballast", std::string(100'000, 'x'));
    for (int kill = 0; kill < 40; ++kill) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (int count = KeyValueStore::GetInt("count") + 1;; ++count) {
                // The child reports a count after its save has returned, so a reported number must
                // be on disk. It loops until it is killed.
                KeyValueStore::SetInt("count", count);
                if (write(reports[1], &count, sizeof count) < 0)
                    _exit(1);
            }
        }
        // Unless the parent closes its copy of the write end, the draining loop below would wait
        // for an end of file that cannot come.
        close(reports[1]);
        int lastSaved = 0;
        EXPECT_GT(read(reports[0], &lastSaved, sizeof lastSaved), 0);
        // Moves the kill through the save in steps of 97 microseconds, from 0 to 3783 after the
        // first report.
        usleep(kill * 97);
        ::kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(reports[0], &lastSaved, sizeof lastSaved) > 0) {
        }
        close(reports[0]);

        KeyValueStore::Open(KeyValueStore::File().parent_path());
        // One more than reported is fine: the child may die after saving a count but before
        // writing it to the pipe.
        ASSERT_THAT(KeyValueStore::GetInt("count"), AnyOf(lastSaved, lastSaved + 1));
        ASSERT_EQ(KeyValueStore::GetString("ballast").size(), 100'000u);
    }
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(KeyValueStoreTest, EachUnreadableFileIsSetAsideAndKept) {
    KeyValueStore::SetString("key", "value");
    const fs::path file = KeyValueStore::File();
    const std::string good = *SaveFile::Read(file);
    // The last one is the intact text with 5 MiB of blanks behind it, which must be set aside as
    // well.
    const std::string damaged[] = {"", "\xff\xfe garbage", good.substr(0, good.size() - 4),
                                   good.substr(0, good.size() - 8), good + std::string(5 << 20, ' ')};
    int number = 0;
    for (const std::string& bytes : damaged) {
        SaveFile::Replace(file, bytes);
        Restart();
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("set aside")));
        EXPECT_FALSE(KeyValueStore::HasKey("key"));
        KeyValueStore::SetString("key", "new");
        EXPECT_EQ(fs::file_size(file.string() + ".unreadable-" + std::to_string(++number)), bytes.size());
    }
}

TEST_F(KeyValueStoreTest, AFullDiskIsReportedAndSparesTheOldFile) {
    KeyValueStore::SetInt("level", 1);
    const std::string before = *SaveFile::Read(KeyValueStore::File());
    // Writes to /dev/full fail with "no space left" on Linux. The link stands where the store puts
    // its new version before it replaces the old file.
    fs::create_symlink("/dev/full", KeyValueStore::File().string() + ".new");

    KeyValueStore::SetInt("level", 2);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Could not save")));
    EXPECT_EQ(KeyValueStore::GetInt("level"), 2);
    EXPECT_EQ(SaveFile::Read(KeyValueStore::File()), before);

    // The same value again must still be written, although memory holds it already, because the
    // last attempt did not reach the disk.
    KeyValueStore::SetInt("level", 2);
    Restart();
    EXPECT_EQ(KeyValueStore::GetInt("level"), 2);
}

namespace {

struct Options {
    float volume = 1;
    int level = 3;
    std::string name;

    // The record points into this object, so it must not be used after the object is gone.
    XmlRecord Xml() { return {"Options", {{"volume", &volume}, {"level", &level}, {"name", &name}}}; }
    bool operator==(const Options&) const = default;
};

} // namespace

TEST(XmlRecordTest, WritesTheSaveFormatAndReadsItBack) {
    EXPECT_EQ((Options{0.8f, -2, ""}.Xml().Write()),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<Options>\n  <volume>0.8</volume>\n  <level>-2</level>\n  <name />\n</Options>\n");
    // A third has no short decimal form, and == compares floats exactly, so the text must carry
    // enough digits.
    Options written{1 / 3.0f, 9, "<Español> & co"}, read;
    EXPECT_EQ(read.Xml().Read(written.Xml().Write()), std::nullopt);
    EXPECT_EQ(read, written);
}

TEST(XmlRecordTest, ToleratesOtherElementsButChangesNothingOnAFault) {
    Options options;
    // In the fourth text the volume is valid and the level is not: the volume must not be taken
    // over either. 99999999999 does not fit an int.
    for (const char* text :
         {"", "<Options><level>1</level>", "<Other/>", "<Options><volume>0</volume><level>1.5</level></Options>",
          "<Options><level>99999999999</level></Options>", "<Options><volume>NaN</volume></Options>"}) {
        EXPECT_NE(options.Xml().Read(text), std::nullopt) << text;
        EXPECT_EQ(options, Options{}) << text;
    }
    EXPECT_EQ(options.Xml().Read("<Options><new>1</new><level> 5 </level></Options>"), std::nullopt);
    EXPECT_EQ(options, (Options{1, 5, ""}));
}

class CloudSavesTest : public WorldTest {
protected:
    static CloudSaves& Cloud() { return CloudSaves::Service(); }

    void SignIn() {
        settings.cloudFolder = scratch / "cloud";
        Restart();
        Cloud().SignIn([](bool success) { EXPECT_TRUE(success); });
        RunFrames();
    }

    /// Checks on the way that the answer comes later, and once.
    std::pair<CloudStatus, std::string> Read(const std::string& name) {
        std::vector<std::pair<CloudStatus, std::string>> answers;
        Cloud().Read({name}, [&](CloudStatus status, const std::string& data) { answers.emplace_back(status, data); });
        EXPECT_THAT(answers, IsEmpty());
        RunFrames(3);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }
};

TEST_F(CloudSavesTest, WithNoFolderThePlayerIsSignedOut) {
    std::vector<bool> answers;
    Cloud().SignIn([&](bool success) { answers.push_back(success); });
    EXPECT_EQ(Read("game").first, CloudStatus::NotSignedIn);
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(CloudSavesTest, ASaveMadeJustBeforeQuittingReachesTheSamePlayer) {
    SignIn();
    const std::string player = Cloud().UserId();
    EXPECT_THAT(Read("game"), Pair(CloudStatus::Success, ""));
    // No frame runs between this and the restart in SignIn, so quitting has to finish both the
    // Open and the Commit inside its callback.
    Cloud().Open("game", {},
                 [](CloudStatus, const SavedGame& game) { Cloud().Commit(game, "progress", [](auto...) {}); });
    SignIn();
    EXPECT_EQ(Cloud().UserId(), player);
    EXPECT_THAT(Read("game"), Pair(CloudStatus::Success, "progress"));
    EXPECT_EQ(Read("../cloud/game").first, CloudStatus::Failed);
}

TEST_F(CloudSavesTest, TheChosenSideOfAConflictWins) {
    SignIn();
    for (auto [choice, winner] : {std::pair(ConflictChoice::Original, "ours"), {ConflictChoice::Unmerged, "theirs"}}) {
        SaveFile::Replace(settings.cloudFolder / "game.save", "ours");
        SaveFile::Replace(settings.cloudFolder / "game.unmerged", "theirs");
        // Both files together make the conflict. Original keeps "ours", Unmerged takes "theirs",
        // and either way the unmerged file is gone afterwards.
        Cloud().Open(
            "game", [chosen = choice](auto&, auto&) { return chosen; }, [](auto...) {});
        EXPECT_THAT(Read("game"), Pair(CloudStatus::Success, winner));
        EXPECT_FALSE(exists(settings.cloudFolder / "game.unmerged"));
    }
}
