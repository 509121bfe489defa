/*
 * Damages, interrupts and blocks the writing of progress, then starts the game again to see what
 * is left. Progress lives in two copies, one in the device's key-value store and one in a cloud
 * folder, and a launch settles which of them counts. Prepare puts chosen copies in place, Launch
 * loads them, and Save makes new progress. FullDisk and ReadOnly are guards whose trouble lasts as
 * long as their scope, so checks that need a healthy disk stand after it. The last tests quit on
 * the way through the story and check where it continues.
 */
#include "core/deliveries/NuvDelivery.h"
#include "core/level/Game.h"
#include "core/level/LevelSettings.h"
#include "core/save/AndroidCloudSaveSystem.h"
#include "core/save/DataManager.h"
#include "core/save/SerializerHelper.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "platform/math/Random.h"
#include "platform/storage/CloudSaves.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFile.h"
#include "reliability/WholeGameTest.h"

#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

using namespace testing;
namespace fs = std::filesystem;

namespace {

using Progress = SerializerHelper<GameSaveData>;

std::string Saved(int deliveryIndex) {
    return Progress::ObjectToXml({.deliveryIndex = deliveryIndex});
}

/// While it lasts, no file can grow past a few bytes, so writes stop halfway.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit tight{16, _before.rlim_max};
        // Only the soft limit drops, to 16 bytes, and the hard one stays, so the destructor may
        // raise it again. SIGXFSZ is already ignored here, as members are set before this body
        // runs. Otherwise a write past the limit would kill the process instead of failing.
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lasts, the folders cannot be written, even by root: it gives up the right to override permissions.
class ReadOnly {
public:
    explicit ReadOnly(std::vector<fs::path> folders) : _folders(std::move(folders)) {
        syscall(SYS_capget, &_header, _rights.data());
        auto fewer = _rights;
        // The right leaves the effective set but stays in the permitted one, which is what lets
        // the destructor take it back.
        fewer[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &_header, fewer.data());
        // A folder without write permission can still be listed and its files read, but no file
        // can be created in it, replaced by renaming or removed.
        Permit(fs::perms::owner_read | fs::perms::owner_exec);
    }
    ~ReadOnly() {
        Permit(fs::perms::owner_all);
        syscall(SYS_capset, &_header, _rights.data());
    }

private:
    void Permit(fs::perms permissions) const {
        for (const fs::path& folder : _folders)
            fs::permissions(folder, permissions);
    }

    std::vector<fs::path> _folders;
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _rights{};
};

/// The player "ana" is signed in.
class SaveAbuse : public WholeGameTest {
protected:
    SaveAbuse() { settings.cloudFolder = scratch / "cloud"; }

    fs::path CloudFile() const { return settings.cloudFolder / "savedata.save"; }
    /// Where in the list of deliveries each delivery of the story stands, past the asides.
    static std::vector<int> StoryPositions() {
        std::vector<int> positions;
        for (const auto& delivery : DataManager::GetDeliveryList())
            if (!delivery->aside)
                positions.push_back(delivery->index);
        return positions;
    }
    static std::string Local() { return KeyValueStore::GetString(DataManager::GAME_SAVE_DATA_PREFS_KEY); }

    /// Puts the two copies in place for the next launch.
    void Prepare(const std::string& local, const std::string& cloud, std::string_view owner = "ana") {
        Restart();
        KeyValueStore::SetString(DataManager::USER_ID, owner);
        KeyValueStore::SetString(DataManager::GAME_SAVE_DATA_PREFS_KEY, local);
        SaveFile::Replace(settings.cloudFolder / "user-id", "ana");
        SaveFile::Replace(CloudFile(), cloud);
    }

    /// The cloud answers within a few frames.
    void Save(int delivery) {
        DataManager::SetCurrentDelivery(delivery);
        RunFrames(3);
    }

    static std::vector<std::string> Damaged(const std::string& good) {
        // In turn nothing, a record cut in half, bytes that are no text, and 5 MiB of '<'. The
        // length of 11 is given because the third holds a zero byte, at which a plain literal
        // would end.
        return {"", good.substr(0, good.size() / 2), std::string("\xff\xfe\0<garbage", 11), std::string(5 << 20, '<')};
    }
};

TEST_F(SaveAbuse, TwoHundredKillsEachLoseAtMostTheChangeBeingWritten) {
    Prepare(Saved(2), Saved(2));
    Launch();
    DataManager::SetMusicLevel(0.25f);

    // A change is a step of the ledger's bookmark. The saver counts here those that it has written to both places.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // Ordinary memory is copied by fork, so the count lies in a shared mapping, where the parent
    // can still read it after the child is killed.
    auto& written = *new (shared) std::atomic<int>(0);
    const auto saveForEver = [&] {
        alarm(60); // In case the test itself is killed first.
        // The count moves only after the local write and the flush to the cloud. With 7 written,
        // the loop saves 8, then sets the count to 8 and goes on to 9.
        for (int change = written + 1;; written = change++) {
            DataManager::SetEncyclopediaIndex(change);
            CloudSaves::Service().Flush();
            DataManager::SetGamepadSensitivity(change % 10);
        }
    };

    RandomGenerator random(1);
    for (int kill = 0; kill < 200 && !HasFailure(); ++kill) {
        const int before = written;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            saveForEver();
        // However slow the disk, the kill comes at some moment of a round as long as the first.
        const auto began = std::chrono::steady_clock::now();
        // waitpid gives 0 while the child still runs, so a saver that dies on its own fails the
        // test and does not leave it waiting for ever.
        while (written == before)
            ASSERT_EQ((usleep(50), waitpid(saver, nullptr, WNOHANG)), 0);
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - began) * random.Value());
        ::kill(saver, SIGKILL);
        // Waiting for the dead child makes sure that it writes nothing more, so the files and the
        // count hold still for the checks.
        waitpid(saver, nullptr, 0);

        KeyValueStore::Open(settings.saveFolder);
        for (const std::string& copy : {Local(), SaveFile::Read(CloudFile()).value()}) {
            const GameSaveData progress = Progress::XmlToObject(copy);
            EXPECT_EQ(progress.deliveryIndex, 2);
            // A kill may fall between the write and the count. With 7 counted, a copy may hold 7
            // or 8, and the two copies may differ, but neither may be older or broken.
            EXPECT_THAT(progress.encyclopediaIndex, AnyOf(written.load(), written + 1));
        }
        EXPECT_THAT(KeyValueStore::GetString(DataManager::PREFERENCE_SAVE_DATA_PREFS_KEY), HasSubstr(">0.25<"));
    }

    Launch();
    EXPECT_GE(DataManager::GetEncyclopediaIndex(), written);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    munmap(shared, sizeof(int));
}

TEST_F(SaveAbuse, WhenOneCopyIsBadTheGameSaysSoAndGoesOnFromTheOther) {
    std::vector<std::string> badRecords = Damaged(Saved(3));
    badRecords.insert(badRecords.end(), {Saved(-1), Saved(2'000'000'000)});
    for (const std::string& bad : badRecords) {
        for (const bool inCloud : {false, true}) {
            SCOPED_TRACE(fmt::format("{}: {:.120}", inCloud ? "cloud" : "local", bad));
            Prepare(inCloud ? Saved(2) : bad, inCloud ? bad : Saved(2));
            Launch();
            EXPECT_THAT(TakeWarnings(), Contains(AnyOf(HasSubstr(inCloud ? "in the cloud" : "on this device"),
                                                       HasSubstr("set aside"))));
            EXPECT_EQ(DataManager::GetCurrentDelivery(), 2);
            EXPECT_EQ(Local(), Saved(2));

            // A cloud copy too large even to read is left alone; any other is mended by the next save.
            Save(2);
            EXPECT_EQ(fs::file_size(CloudFile()), inCloud && bad.size() > (1 << 20) ? bad.size() : Saved(2).size());
        }
    }
}

TEST_F(SaveAbuse, WithNoCloudADamagedSaveFileIsSetAsideAndANewGameStarts) {
    settings.cloudFolder.clear();
    KeyValueStore::SetString(DataManager::GAME_SAVE_DATA_PREFS_KEY, Saved(2));
    const fs::path file = KeyValueStore::File();
    // Here the whole store's file is damaged, not one value in it. The good text is read once,
    // before the loop starts to overwrite the file.
    for (const std::string& bad : Damaged(SaveFile::Read(file).value())) {
        SaveFile::Replace(file, bad);
        Launch();
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("set aside")));
        EXPECT_FALSE(Named("Main/Continue").IsActive());
    }
}

TEST_F(SaveAbuse, AFullOrReadOnlyFolderIsReportedAndSparesBothCopies) {
    const auto play = [&] {
        Launch();
        EXPECT_EQ(DataManager::GetCurrentDelivery(), 2);
        Save(3);
    };
    Prepare(Saved(2), Saved(2));
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "read-only");
        if (full) {
            const FullDisk disk;
            play();
        } else {
            const ReadOnly folders({settings.saveFolder, settings.cloudFolder});
            play();
        }
        EXPECT_EQ(DataManager::GetCurrentDelivery(), 3);
        EXPECT_THAT(TakeWarnings(), AllOf(Contains(HasSubstr("Could not save " + KeyValueStore::File().string())),
                                          Contains(HasSubstr("could not be saved to the cloud"))));
        // The guard is gone by now, so the restart reads what the disk really holds. Both copies
        // still say 2, which is also the state the second pass starts from.
        Restart();
        EXPECT_EQ(Local(), Saved(2));
        EXPECT_EQ(SaveFile::Read(CloudFile()), Saved(2));
    }
}

TEST_F(SaveAbuse, ACloudCopyThatCouldNotBeReadIsLeftForTheNextStartToWeigh) {
    Prepare(Saved(1), Saved(4));
    const fs::path obstacle = settings.cloudFolder / "savedata.unmerged";
    // A folder stands where a file of this name would be written, which makes that step fail
    // though the cloud's own file is intact.
    fs::create_directory(obstacle);
    Launch();
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("on this device only")));

    fs::remove(obstacle);
    // This save must stay on the device. Had it reached the cloud, 2 would have replaced the 4
    // that the next launch has to find.
    Save(2);
    EXPECT_EQ(Local(), Saved(2));
    Launch();
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 4);
}

TEST_F(SaveAbuse, ProgressMadeByAPlayerNewToTheCloudIsTheirsEvenIfItsUploadIsLost) {
    Prepare(Saved(1), "", "ben");
    Launch();
    Save(2);
    Save(3);
    SaveFile::Replace(CloudFile(), Saved(2));
    Launch();
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 3);
}

TEST_F(SaveAbuse, QuittingInAnySceneOfTheStoryContinuesAtTheRightDelivery) {
    const std::vector<std::string> levels = Boot::DeliveryScenes();
    // The story passes asides by, so its n-th level need not be the n-th delivery of the list.
    std::vector<int> positions;
    const auto quitAndContinue = [&](int level) {
        Launch();
        ASSERT_EQ(DataManager::GetCurrentDelivery(), positions[level]);
        if (DataManager::GetGameComplete())
            Press("Answers/Decline");
        Press("Main/Continue");
        ASSERT_TRUE(Reaches(DataManager::GetCurrentDeliveryData()->messageBeforePlay ? "underground" : levels[level]));
    };
    const auto hurryOnTo = [&](const std::string& level) {
        const auto hasArrived = [&] {
            // The condition also acts: it is tried again and again while time runs, and a try may
            // skip a dialogue block or end the calendar. The calendar is left alone once the
            // wanted scene is active.
            if (RM::nuvDialogSystem->GetIsDialogSystemRunning())
                RM::nuvDialogSystem->TrySkipDialogBlock();
            else if (Scenes::ActiveName() != level && RM::calendar->animating)
                RM::calendar->EndAnim();
            return Scenes::ActiveName() == level;
        };
        ASSERT_TRUE(RunUntil(hasArrived, 60));
        ASSERT_TRUE(Reaches(level));
    };

    Launch();
    positions = StoryPositions();
    Press("Main/NewGame");
    const int last = static_cast<int>(levels.size()) - 1;
    // A failed assertion inside a lambda leaves only that lambda, so the loop itself has to look
    // for failures.
    for (int index = 0; index <= last && !HasFailure(); ++index) {
        SCOPED_TRACE(levels[index]);
        hurryOnTo(levels[index]);
        if (index > 0) {
            quitAndContinue(index); // From the level.
            quitAndContinue(index); // From the hub.
            hurryOnTo(levels[index]);
        }
        // Read before the level is completed, since completing it moves the current delivery on.
        const std::string next = DataManager::GetCurrentDeliveryData()->GetNextScene();
        RM::levelSettings->ForceLevelComplete();
        // Levels at index 1, 3 and so on are quit at once, before the next scene has come, so
        // their progress must have been saved by then.
        const bool quitsDuringFade = index % 2 == 1;
        ASSERT_TRUE(quitsDuringFade || Reaches(next));
        quitAndContinue(std::min(index + 1, last));
    }
    RM::sceneManager->Play("scn_credits");
    ASSERT_TRUE(Reaches("scn_credits"));
    Launch();
    EXPECT_EQ(DataManager::GetCurrentDelivery(), positions[last]);
}

TEST_F(SaveAbuse, QuittingDuringTheEndingKeepsTheLastWin) {
    Launch();
    const auto last = DataManager::GetDeliveryData(StoryPositions().back());
    DataManager::SetCurrentDelivery(last);
    RM::sceneManager->Play(last->scene);
    ASSERT_TRUE(Reaches(last->scene));
    RM::game->OnWin();
    // This does not wait for a scene to arrive: the win has to be saved at once, not when the
    // ending is over.
    RunFrames();
    Launch();
    EXPECT_TRUE(DataManager::GetGameComplete());
}

} // namespace
