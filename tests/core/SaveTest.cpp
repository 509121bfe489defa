/*
 * Takes the save data through relaunches, damaged input and competing cloud copies, and checks
 * what progress the player is left with. Progress is stored as XML text under one key; Saved
 * builds the expected text and StoredProgress reads the real one, so whole records are compared.
 * Relaunch ends the run and begins another, after which DataManager::Initialize reads the store
 * again. The cloud tests add a second copy in a folder, and the sign-in must have had frames to
 * download it before Initialize weighs the two.
 */
#include "core/CoreTest.h"
#include "core/boot/Boot.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/save/AndroidCloudSaveSystem.h"
#include "core/save/DataManager.h"
#include "core/save/SerializerHelper.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFile.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Progress = SerializerHelper<GameSaveData>;

// Fields that are not given keep their defaults, so a save in which anything else changed does not
// compare equal.
std::string Saved(int deliveryIndex, int gameComplete = 0) {
    return Progress::ObjectToXml({.deliveryIndex = deliveryIndex, .gameComplete = gameComplete});
}

std::string StoredProgress() {
    return KeyValueStore::GetString(DataManager::GAME_SAVE_DATA_PREFS_KEY);
}

using SaveTest = CoreTest;

TEST_F(SaveTest, ProgressAndPreferencesOutliveTheRunWithNoCloud) {
    DataManager::Initialize();
    DataManager::SetMusicLevel(0.8f);
    DataManager::OnCompletedDelivery(DataManager::GetDeliveryData(1));
    DataManager::SetEncyclopediaIndex(7);

    Relaunch();
    DataManager::Initialize();
    EXPECT_EQ(DataManager::GetMusicLevel(), 0.8f);
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 2);
    EXPECT_EQ(DataManager::GetEncyclopediaIndex(), 7);
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    // Deleting resets progress alone. The stored text becomes that of a new game and does not
    // vanish, and the preferences stay.
    DataManager::DeleteSave();
    EXPECT_EQ(StoredProgress(), Saved(0));
    EXPECT_EQ(DataManager::GetMusicLevel(), 0.8f);
}

TEST_F(SaveTest, TheFormatIsStable) {
    // The text is compared whole: header, order of the elements, indentation and final line break.
    // Fields at their defaults are written too.
    EXPECT_EQ(SerializerHelper<PreferenceSaveData>::ObjectToXml({.musicLevel = 0.8f}),
              R"(<?xml version="1.0" encoding="utf-16"?>
<PreferenceSaveData>
  <sfxLevel>1</sfxLevel>
  <sfxMute>0</sfxMute>
  <musicLevel>0.8</musicLevel>
  <musicMute>0</musicMute>
  <qualityLevel>3</qualityLevel>
  <gamepadCursorSensitivity>2</gamepadCursorSensitivity>
  <device_rumble>1</device_rumble>
  <language />
  <fps>1</fps>
</PreferenceSaveData>
)");
    // The elements come in the reverse of the field order, so they must be matched by name. Read
    // by place, they would give 5, 4, 3, 2, 1.
    EXPECT_EQ(Progress::XmlToObject("<GameSaveData><hasSeenGameOverCutscene>5</hasSeenGameOverCutscene>"
                                    "<encyclopediaIndex>4</encyclopediaIndex><newItemsPopup>3</newItemsPopup>"
                                    "<gameComplete>2</gameComplete><deliveryIndex>1</deliveryIndex></GameSaveData>"),
              (GameSaveData{1, 2, 3, 4, 5}));
    // Elements that are left out keep their defaults, as in a save with nothing but achievements.
    EXPECT_EQ(
        Progress::XmlToObject("<GameSaveData><achievements>BREAK_EGGS=36 HACK_HQ=1</achievements></GameSaveData>"),
        (GameSaveData{.achievements = "BREAK_EGGS=36 HACK_HQ=1"}));
}

TEST_F(SaveTest, BadPreferencesAreMendedWithAWarning) {
    // A finite number out of range is mended by itself: music -0.2 becomes 0 and sensitivity 12
    // becomes 10, while an fps of 9 passes. A number that is not finite, or markup that breaks
    // off, costs the whole record, so the sfxMute of 1 is lost along with the NaN beside it.
    const std::pair<const char*, PreferenceSaveData> cases[] = {
        {"<sfxLevel>1.5</sfxLevel><musicLevel>-0.2</musicLevel><qualityLevel>7</qualityLevel>"
         "<gamepadCursorSensitivity>12</gamepadCursorSensitivity><fps>9</fps>",
         {.musicLevel = 0, .gamepadCursorSensitivity = 10, .fps = 9}},
        {"<sfxMute>1</sfxMute><sfxLevel>NaN</sfxLevel>", {}},
        {"<musicLevel>inf</musicLevel>", {}},
        {"<musicLevel>0.5</music", {}},
    };
    for (const auto& [elements, expected] : cases) {
        SCOPED_TRACE(elements);
        KeyValueStore::SetString(DataManager::PREFERENCE_SAVE_DATA_PREFS_KEY,
                                 fmt::format("<PreferenceSaveData>{}</PreferenceSaveData>", elements));
        DataManager::Initialize();
        EXPECT_EQ(DataManager::preferenceData(), expected);
        // One warning for each load, however many values were mended; the first case has four.
        EXPECT_EQ(TakeWarnings().size(), 1u);
    }
}

TEST_F(SaveTest, AfterTheLastDeliveryOnlyLookUpsAreClamped) {
    DataManager::Initialize();
    const Ref<NuvDelivery> last = DataManager::GetDeliveryList().back();
    // Turns on the keeping of info lines, without which the writes could not be counted below.
    keepsInfo = true;
    DataManager::OnCompletedDelivery(last);
    // In one write, so that a kill cannot leave a finished game that is still at its last delivery.
    EXPECT_EQ(std::ranges::count(TakeInfo(), "Saving Game Data Android"), 1);
    EXPECT_EQ(StoredProgress(), Saved(4, 1));
    // The list has four deliveries, so 4 is one past the end. The index is left there, and only
    // the look-up of the data is clamped to the last one.
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 4);
    EXPECT_EQ(DataManager::GetCurrentDeliveryData(), last);
    EXPECT_TRUE(DataManager::showBeachTitlescreen());

    Relaunch();
    DataManager::Initialize();
    // The new run brings the stored 4 back to 3 without a warning, since a finished game is not a
    // damaged save. The beach title belongs to the run that finished the game, so it is gone here.
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 3);
    EXPECT_TRUE(DataManager::GetGameComplete());
    EXPECT_FALSE(DataManager::showBeachTitlescreen());
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(SaveTest, CompletingAnUnlistedDeliveryLeavesProgressAlone) {
    DataManager::Initialize();
    DataManager::SetCurrentDelivery(2);
    // Neither a delivery outside the list nor a null one has a place to move on from, so the index
    // stays at 2.
    DataManager::OnCompletedDelivery(Content::Load<NuvDelivery>("story/stray"));
    DataManager::OnCompletedDelivery(nullptr);
    EXPECT_EQ(StoredProgress(), Saved(2));
}

TEST_F(SaveTest, AnAsideLeadsBackWhereItCameFromAndTheStoryStepsOverIt) {
    // The second pass drops fight/after, so nothing but an aside follows the fight. The fight must
    // then count as the end of the story, although it is not last in the list.
    for (const bool asideIsLast : {false, true}) {
        SCOPED_TRACE(asideIsLast);
        const auto addFight = [&] {
            Content::AddFile("deliveries/fight.set.yaml", R"(
                fight: {scene: second_yard}
                lost: {scene: lost_yard, aside: true, nextScene: second_yard}
                after: {})");
            Content::AddFile("templates/DeliveryEditor.yaml",
                             asideIsLast ? "NuvDeliveryEditor: {deliveryList: [story/first, fight/fight, fight/lost]}"
                                         : "NuvDeliveryEditor: {deliveryList: [story/first, fight/fight, fight/lost, "
                                           "fight/after]}");
            DataManager::Initialize();
        };
        addFight();
        const Ref<NuvDelivery> fight = DataManager::GetDeliveryData(1), lost = DataManager::GetDeliveryData(2);
        // An aside keeps its own next scene and does not complete the game, even at the end of the
        // list.
        EXPECT_EQ(lost->nextScene, "second_yard");
        EXPECT_FALSE(lost->completesGame);
        EXPECT_EQ(fight->completesGame, asideIsLast);
        EXPECT_EQ(fight->nextScene, asideIsLast ? "scn_credits" : "results");
        // Asides are left out of the level select: three listed deliveries show two, and four show
        // three.
        EXPECT_EQ(DataManager::GetDeliveryListLevelSelect().size(), asideIsLast ? 2u : 3u);

        // Lost: the aside is played, and then the fight again.
        DataManager::SetCurrentDelivery(lost);
        DataManager::OnCompletedDelivery(lost);
        EXPECT_EQ(DataManager::GetCurrentDelivery(), 1);

        // Won: on past the aside, and a finished game continues at the fight, not in the aside.
        DataManager::OnCompletedDelivery(DataManager::GetDeliveryData(1));
        // Both lists give 3, for different reasons: it is the place of fight/after in the longer
        // one and one past the end in the shorter.
        EXPECT_EQ(DataManager::GetCurrentDelivery(), 3);
        EXPECT_EQ(DataManager::GetLastCompletedDelivery(), fight) << "the results are the fight's, not the aside's";
        EXPECT_EQ(DataManager::GetGameComplete(), asideIsLast);
        Relaunch();
        // Also runs Initialize, which reads the progress back. In the shorter list 3 is past the
        // end, and stepping back by one would land in the aside at 2, so it has to go to 1.
        addFight();
        EXPECT_EQ(DataManager::GetCurrentDelivery(), asideIsLast ? 1 : 3);
        TakeWarnings();
        EXPECT_THAT(TakeErrors(), IsEmpty());
        Relaunch();
    }
}

TEST_F(SaveTest, TheLevelSelectSkipsHiddenDeliveries) {
    DataManager::Initialize();
    // The hidden delivery is skipped, so position 1 in the select is delivery 2 in the list.
    // Position 3 is past the end and gives an empty reference, without the clamping that
    // GetCurrentDeliveryData does.
    EXPECT_EQ(DataManager::GetDeliveryDataLevelSelect(1), DataManager::GetDeliveryData(2));
    EXPECT_FALSE(DataManager::GetDeliveryDataLevelSelect(3));
}

TEST_F(SaveTest, StartingAtADeliverysSceneMovesTheSaveThere) {
    // A scene that cannot be found is refused by the return value, so callers must look at it.
    EXPECT_FALSE(Boot::StartAtScene("nowhere"));
    ASSERT_TRUE(Boot::StartAtScene("second_yard"));
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), "second_yard");
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 1);
}

TEST_F(SaveTest, WithNowhereToSaveTheGameWarnsAndPlaysOn) {
    // A plain file stands where the parent of the save folder would be, so the folder cannot be
    // created.
    SaveFile::Replace(scratch / "file", "not a folder");
    settings.saveFolder = scratch / "file" / "save";
    Relaunch();
    ASSERT_TRUE(Boot::StartAtScene("second_yard"));
    EXPECT_THAT(TakeWarnings(), testing::Not(IsEmpty()));
    RunFrames();
    // With nothing written, the progress lives on in memory for this run.
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 1);
}

/// The player "ana" is signed in.
class CloudTest : public CoreTest {
protected:
    CloudTest() { NewDevice(); }

    // Each device gets numbered folders of its own, so nothing carries over from the case before.
    // The user id is written before the relaunch, so that the new run finds it.
    void NewDevice() {
        const std::filesystem::path folder = scratch / std::to_string(++_devices);
        settings.saveFolder = folder / "save";
        settings.cloudFolder = folder / "cloud";
        SaveFile::Replace(settings.cloudFolder / "user-id", "ana");
        Relaunch();
    }

    std::filesystem::path CloudFile() const { return settings.cloudFolder / "savedata.save"; }

    // Starts the sign-in and returns without waiting. Callers must run frames before they can
    // expect the callback to have been counted.
    void BeginDownload() {
        Load("[{name: Cloud, AndroidCloudSaveSystem: {}}]");
        downloadsEnded = 0;
        AndroidCloudSaveSystem::Instance->SignIn([this] { ++downloadsEnded; });
    }

    // The first frames let the download end before Initialize chooses between the copies; the
    // later ones let the chosen copy be uploaded.
    void StartUp() {
        BeginDownload();
        RunFrames(10);
        DataManager::Initialize();
        RunFrames(10);
    }

    int downloadsEnded = 0;

private:
    int _devices = 0;
};

TEST_F(CloudTest, TheBetterCopyWins) {
    // As far along as Saved(2) but with a different encyclopedia index, so the texts differ while
    // the progress is equal.
    const std::string tie = Progress::ObjectToXml({.deliveryIndex = 2, .encyclopediaIndex = 9});
    // A finished game beats a higher delivery index, and otherwise the higher index wins. On a tie
    // the last upload decides: if the local copy still equals it, the cloud has moved on and wins;
    // if the cloud equals it, the local copy is newer and wins; with no record the cloud wins. A
    // save that belongs to another player loses, even when it is further. An empty owner counts as
    // this player.
    const struct {
        const char* story;
        std::string owner, local, cloud, chosen;
        bool warns = false;
        std::optional<std::string> lastUpload; ///< What this device last saw the cloud take.
    } cases[] = {
        {"further here", "ana", Saved(3), Saved(1), Saved(3)},
        {"further there", "ana", Saved(1), Saved(3), Saved(3)},
        {"a tie, from a save that kept no upload", "ana", Saved(2), tie, tie},
        {"a tie, saved since on another device", "ana", Saved(2), tie, tie, false, Saved(2)},
        {"a tie, killed before the upload landed", "ana", tie, Saved(2), tie, false, Saved(2)},
        {"a tie, on another player's device", "ben", tie, Saved(2), Saved(2), false, Saved(2)},
        {"finished here", "ana", Saved(0, 1), Saved(3), Saved(0, 1)},
        {"finished there", "ana", Saved(3), Saved(0, 1), Saved(0, 1)},
        {"further here before ever signing in", "", Saved(3), Saved(1), Saved(3)},
        {"another player's device", "ben", Saved(3), Saved(1), Saved(1)},
        {"truncated here", "ana", Saved(3).substr(0, 70), Saved(1), Saved(1), true},
        {"out of range here", "ana", Saved(99), Saved(1), Saved(1), true},
        {"out of range there", "ana", Saved(1), Saved(99), Saved(1), true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.story);
        NewDevice();
        KeyValueStore::SetString(DataManager::USER_ID, test.owner);
        KeyValueStore::SetString(DataManager::GAME_SAVE_DATA_PREFS_KEY, test.local);
        if (test.lastUpload)
            KeyValueStore::SetString(AndroidCloudSaveSystem::LAST_UPLOAD_PREFS_KEY, *test.lastUpload);
        // Store and cloud are filled between NewDevice, which points both at new folders, and
        // StartUp, which reads them.
        SaveFile::Replace(CloudFile(), test.cloud);
        StartUp();

        EXPECT_EQ(Progress::ObjectToXml(DataManager::gameData()), test.chosen);
        EXPECT_EQ(StoredProgress(), test.chosen);
        EXPECT_EQ(SaveFile::Read(CloudFile()), test.chosen);
        // Game, store, cloud and upload record must end on the same copy. A stale record would
        // decide the next tie on this device wrongly.
        EXPECT_EQ(KeyValueStore::GetString(AndroidCloudSaveSystem::LAST_UPLOAD_PREFS_KEY), test.chosen);
        EXPECT_EQ(KeyValueStore::GetString(DataManager::USER_ID), "ana");
        EXPECT_EQ(!TakeWarnings().empty(), test.warns);
    }
}

TEST_F(CloudTest, AnUnusableCloudCopyNeverReplacesLocalProgress) {
    for (const std::string& cloud :
         {std::string(), std::string("\x01\xff junk"), Saved(3).substr(0, 70), std::string(20'000'000, 'x')}) {
        // Cut to 20 characters, because one of the cases is 20 million long.
        SCOPED_TRACE(cloud.substr(0, 20));
        NewDevice();
        // Another player's local save would lose to a usable cloud copy, as the table above shows.
        // That it stands here proves that the copy is rejected before ownership counts.
        KeyValueStore::SetString(DataManager::USER_ID, "ben");
        KeyValueStore::SetString(DataManager::GAME_SAVE_DATA_PREFS_KEY, Saved(2));
        SaveFile::Replace(CloudFile(), cloud);
        StartUp();

        // A download that fails still calls back, and once only; otherwise whoever waits for it
        // would be stuck.
        EXPECT_EQ(downloadsEnded, 1);
        EXPECT_EQ(DataManager::GetCurrentDelivery(), 2);
        EXPECT_EQ(StoredProgress(), Saved(2));
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("in the cloud")));
    }
}

TEST_F(CloudTest, ASaveDuringTheDownloadDoesNotTurnItIntoAnUpload) {
    SaveFile::Replace(CloudFile(), Saved(3));
    BeginDownload();
    // One frame leaves the download under way, so the save below falls in the middle of it.
    RunFrames();
    AndroidCloudSaveSystem::Instance->SaveData("caf\u00e9");
    RunFrames(10);

    EXPECT_EQ(downloadsEnded, 1);
    EXPECT_EQ(AndroidCloudSaveSystem::Instance->GameSaveData(), Saved(3));
    // The upload still follows, after the download has delivered the old copy. The accented letter
    // is outside ASCII and arrives as a single question mark, although it takes two bytes in
    // UTF-8.
    EXPECT_EQ(SaveFile::Read(CloudFile()), "caf?");
}

TEST_F(CloudTest, AFailedUploadIsReportedAndTheLocalSaveStands) {
    StartUp();
    // A folder with something in it takes the place of the cloud's file, so the file cannot be
    // written. It is made after StartUp, so that only the later upload fails.
    std::filesystem::create_directories(CloudFile() / "in the way");
    DataManager::SetCurrentDelivery(2);
    RunFrames(10);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("could not be saved to the cloud")));
    EXPECT_EQ(StoredProgress(), Saved(2));
}

TEST_F(CloudTest, TheLastSaveBeforeQuittingReachesTheCloud) {
    StartUp();
    DataManager::SetCurrentDelivery(2);
    // No frame runs between the save and the relaunch, so the upload has to be finished as the
    // game closes.
    Relaunch();
    EXPECT_EQ(SaveFile::Read(CloudFile()), Saved(2));
    EXPECT_EQ(KeyValueStore::GetString(AndroidCloudSaveSystem::LAST_UPLOAD_PREFS_KEY), Saved(2))
        << "this device knows that the cloud has it";
}

TEST_F(CloudTest, TheTitleCardsLeadToTheTitleWithTheCloudsProgress) {
    SaveFile::Replace(CloudFile(), Saved(2));
    Boot::StartGame();
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "titlescreen"; }));
    // This device has no save of its own, so 2 can only have come from the cloud, before the title
    // opened.
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 2);
    EXPECT_TRUE(Input::IsCursorVisible());
}

TEST_F(CloudTest, InAConflictTheCloudsOwnCopyStands) {
    SaveFile::Replace(CloudFile(), Saved(2));
    // A second version, further back, lies beside the cloud's save. The result must come from
    // savedata.save.
    SaveFile::Replace(settings.cloudFolder / "savedata.unmerged", Saved(1));
    StartUp();
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 2);
}

} // namespace
