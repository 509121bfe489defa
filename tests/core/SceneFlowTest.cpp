/*
 * Drives the scene changes, from the title cards and the loading screen to buttons, links and the
 * results, and checks the order in which fade, load and callbacks happen. Begin sets up the shared
 * objects, a test asks for a scene, and Reaches and Settles wait for two different moments.
 * Reaches returns as soon as the scene's name changes, when the fade may still cover it; Settles
 * returns when the loader is idle and the picture clear. Tests that start from Boot::StartGame go
 * through the cards instead and do without Begin.
 */
#include "core/CoreTest.h"
#include "core/RM.h"
#include "core/boot/Boot.h"
#include "core/boot/Setup.h"
#include "core/buttons/ButtonLevel.h"
#include "core/flow/FallManager.h"
#include "core/flow/SceneManager.h"
#include "core/flow/SceneTransition.h"
#include "core/input/FGBindings.h"
#include "core/level/LevelSettings.h"
#include "core/save/DataManager.h"
#include "core/save/SerializerHelper.h"
#include "interface/effects/NuvScreenFade.h"
#include "platform/audio/CueBank.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/CloudSaves.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Haptics.h"
#include "platform/text/StyledText.h"

#include <set>

namespace {

class SceneFlowTest : public CoreTest {
protected:
    // The run of 1.2 seconds counts towards whatever the given objects time from their start,
    // which some tests allow for. With no objects a trailing comma is left in the list, which YAML
    // allows.
    void Begin(std::string_view objects = "") {
        Load(fmt::format("[{{use: _Setup}}, {}]", objects));
        RunFor(1.2f);
    }

    // Both conditions are needed: the next request should start from rest, neither during a load
    // nor under a fade.
    [[nodiscard]] bool Settles() {
        return RunUntil([] { return !RM::sceneManager->GetIsLoadingScene() && RM::screenFade->GetFade() == 0; });
    }

    [[nodiscard]] bool Reaches(const std::string& scene, float seconds = 10) {
        return RunUntil([&] { return Scenes::ActiveName() == scene; }, seconds);
    }
};

TEST_F(SceneFlowTest, TheSceneChangesOnlyBehindAnOpaqueFade) {
    Begin();
    RM::sceneManager->Play("first_yard");
    RunFor(0.5f);
    // Asked for while the first fade is still closing, this request is dropped and not queued, as
    // the last check shows.
    RM::sceneManager->Play("second_yard");
    ASSERT_TRUE(Reaches("first_yard"));
    EXPECT_EQ(RM::screenFade->GetFade(), 1);
    ASSERT_TRUE(Settles());
    EXPECT_EQ(Scenes::ActiveName(), "first_yard");
}

TEST_F(SceneFlowTest, LaterBootObjectsAddNothing) {
    keepsInfo = true;
    Begin();
    // Taking the lines also empties the record, so the check at the end sees only what the three
    // later loads wrote.
    EXPECT_THAT(TakeInfo(), testing::IsSupersetOf({"PRE AUDIO CONTROLLER INIT", "POST AUDIO CONTROLLER INIT"}));
    const Ref<CueBank> bank = CueBank::Instance();
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->Owner().Name(), "_CueBank");
    const auto first = RM::setup;
    // Counted before the loads, so that an object left over from each of them would show up three
    // times.
    const int objects = World::ObjectCount();
    for (int load = 0; load < 3; ++load) {
        RM::sceneManager->Play("first_yard");
        ASSERT_TRUE(Settles());
    }
    EXPECT_EQ(RM::setup, first);
    EXPECT_TRUE(RM::bindings && RM::respawnParticles);
    EXPECT_EQ(World::ObjectCount(), objects);
    EXPECT_EQ(CueBank::Instance(), bank);
    EXPECT_THAT(TakeInfo(), testing::Not(testing::Contains("PRE AUDIO CONTROLLER INIT")));
}

TEST_F(SceneFlowTest, ASceneThatCannotLoadGivesTheOldOneBack) {
    Begin("{name: Here}");
    // The scene exists but names a component that does not, so it fails while loading and not in
    // the look-up.
    Content::AddFile("scenes/damaged.yaml", "[{NoSuchComponent: {}}]");
    for (const char* scene : {"", "nowhere", "damaged"}) {
        SCOPED_TRACE(scene);
        RM::sceneManager->Play(scene);
        ASSERT_TRUE(Settles());
        // This object belongs to the old scene, so finding it shows that the scene is still there
        // or was put back.
        EXPECT_TRUE(World::Find("Here"));
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
    // A failed load must leave the manager ready for the next request.
    RM::sceneManager->Play("first_yard");
    EXPECT_TRUE(Reaches("first_yard"));
}

TEST_F(SceneFlowTest, ARequestJustBeforeTheFadeInIsCarriedOut) {
    Begin();
    // Tries each of the first frames after the arrival, from none to three, while the change is
    // still finishing. Unlike a request during the closing fade, one made here must not be lost.
    for (int framesAfterArrival = 0; framesAfterArrival < 4; ++framesAfterArrival) {
        SCOPED_TRACE(framesAfterArrival);
        RM::sceneManager->Play("first_yard");
        ASSERT_TRUE(Reaches("first_yard"));
        RunFrames(framesAfterArrival);
        RM::sceneManager->Play("second_yard");
        RunFor(0.5f);
        EXPECT_TRUE(RM::sceneManager->GetIsLoadingScene());
        ASSERT_TRUE(Reaches("second_yard"));
        ASSERT_TRUE(Settles());
    }
}

TEST_F(SceneFlowTest, ALevelButtonWaitsThenShowsItsCardBeforeTheSceneChanges) {
    Begin("{name: Door, ButtonLevel: {levelOverride: first_yard, delay: 1, textTransitionContent: Later that day}}");
    Named<ButtonLevel>("Door").Do();
    // Just short of the button's delay of 1 second, so no load may have begun.
    RunFor(0.9f);
    EXPECT_FALSE(RM::sceneManager->GetIsLoadingScene());
    // Three more seconds are not enough, because the text card is held before the scene changes.
    EXPECT_FALSE(Reaches("first_yard", 3));
    EXPECT_EQ(RM::screenFade->textTransitionText->PlainText(), "Later that day");
    EXPECT_TRUE(Reaches("first_yard"));
    // The text is used up, so the next change does not show it again.
    EXPECT_EQ(RM::sceneManager->queuedTextTransition, "");
}

TEST_F(SceneFlowTest, ClicksHurryTheTitleCardsAlongAndTheLoadingScreenWaitsForTheCueBank) {
    keepsInfo = true;
    Boot::StartGame();
    RunFrames();
    // Clicks every 0.15 seconds until the loading screen stands. The limit of 12 keeps a card that
    // ignores clicks from hanging the test.
    for (int click = 0; click < 12 && !Named("Waiting").IsActive(); ++click) {
        RunFor(0.15f);
        Click();
    }
    ASSERT_TRUE(Named("Waiting").IsActive());
    EXPECT_FALSE(CueBank::IsLoaded() || CueBank::Instance());
    // Looks at every frame, so that a loading screen which went away before the bank had loaded
    // would be caught.
    for (int frame = 0; frame < 600 && !CueBank::IsLoaded(); ++frame) {
        ASSERT_TRUE(Named("Waiting").IsActive());
        RunFrames();
    }
    EXPECT_TRUE(Reaches("titlescreen", 1));

    EXPECT_EQ(World::FindAll<CueBank>().size(), 1u);
    EXPECT_EQ(CueBank::Instance()->Owner().Name(), "_CueBank");
    using namespace testing;
    // The bank was loaded behind the loading screen, so the setup must not go through its own
    // audio start as well.
    EXPECT_THAT(TakeInfo(), AllOf(Contains("The cue bank has loaded"), Not(Contains("PRE AUDIO CONTROLLER INIT"))));
}

// The options apply the player's frame rate once they load with the title. The cards before it keep to it too, rather
// than run as fast as the machine can: 30 a second at first, 60 once that is chosen.
TEST_F(SceneFlowTest, TheTitleCardsKeepToTheChosenFrameRate) {
    // The stored fps is a choice and not a rate: 1 stands for 30 frames a second and 0 for 60.
    for (const auto [fps, rate] : {std::pair{1, 30}, {0, 60}}) {
        PreferenceSaveData chosen;
        chosen.fps = fps;
        KeyValueStore::SetString(DataManager::PREFERENCE_SAVE_DATA_PREFS_KEY,
                                 SerializerHelper<PreferenceSaveData>::ObjectToXml(chosen));
        // Clears the rate, so that one left from the pass before cannot satisfy the check.
        Screen::SetTargetFrameRate(0);
        Boot::StartGame();
        RunFrames();
        EXPECT_EQ(Scenes::ActiveName(), "Loader");
        EXPECT_EQ(Screen::TargetFrameRate(), rate);
    }
}

TEST_F(SceneFlowTest, TheStartPromptTakesAPressOnlyOnceItShows) {
    Begin("{name: Prompt, StyledText: Press, SceneTitleScreen: {startText: self, sceneToGoTo: first_yard}}");
    Click();
    EXPECT_EQ(Named<StyledText>("Prompt").text, "");
    // Does two jobs: it shows that the early click was not remembered, and its three seconds give
    // the prompt time to appear.
    EXPECT_FALSE(Reaches("first_yard", 3));
    EXPECT_EQ(Named<StyledText>("Prompt").text, "Press");
    Click();
    EXPECT_TRUE(Reaches("first_yard"));
}

TEST_F(SceneFlowTest, TheTitleShowsHowFarTheStoryHasCome) {
    const auto shownTitle = [this] {
        Begin(R"({use: Camera/Holder, MusicManager: {}}, {name: New}, {name: Finished}, {name: Again},
                 {ShowTitleScreen: {defaultTitleScreen: New, gameCompleteTitleScreen: Finished,
                                    gameRestartTitleScreen: Again}})");
        // The names of all the titles that remain are joined, so two left standing would give
        // "NewFinished" and match nothing.
        std::string shown;
        for (const char* title : {"New", "Finished", "Again"})
            shown += World::Find(title) ? title : "";
        return shown;
    };
    EXPECT_EQ(shownTitle(), "New");
    DataManager::SetGameComplete(1);
    EXPECT_EQ(shownTitle(), "Finished");
    // The finished title is for the run in which the game was completed; a later run gets the one
    // for starting again.
    Relaunch();
    EXPECT_EQ(shownTitle(), "Again");
}

TEST_F(SceneFlowTest, TheCustomerWhoFallsIsThatOfTheDeliveryJustCompleted) {
    Begin();
    // After the last delivery there is no next one, so the customer has to come from the delivery
    // just completed.
    DataManager::OnCompletedDelivery(DataManager::GetDeliveryList().back());
    Begin("{use: Falling/Backdrop}");
    const FallManager& fall = *World::Find<FallManager>();
    // The customer is cloned in as the second child, and the first child is switched off to make
    // room.
    EXPECT_EQ(fall.characterHolder->Child(1)->Name(), "Nell(Clone)");
    EXPECT_FALSE(fall.characterHolder->Child(0)->IsActive());
}

TEST_F(SceneFlowTest, ThePhoneBuzzesOnceAsTheResultsOpenOverTheFall) {
    // Static because a local struct cannot use the function's ordinary variables. It therefore
    // outlives the test and is set to zero below, which also discards pulses from the setup.
    static int pulses;
    struct Counter : Haptics {
        void Pulse() override { ++pulses; }
    };
    Haptics::Install(std::make_unique<Counter>());
    Begin();
    DataManager::OnCompletedDelivery(DataManager::GetDeliveryList().front());
    pulses = 0;
    Begin("{use: Falling/Backdrop}");
    const float resultsAt = World::Find<FallManager>()->resultsDelay;
    // Begin has already used 1.2 seconds, so this stops 0.1 before the results open, and the next
    // 0.2 go 0.1 past it.
    RunFor(resultsAt - 1.3f);
    EXPECT_EQ(pulses, 0);
    RunFor(0.2f);
    EXPECT_EQ(pulses, 1);
    RunFor(1);
    EXPECT_EQ(pulses, 1);
}

TEST_F(SceneFlowTest, TheStripsRunDownAndReportOnce) {
    Begin("{SceneTransition: {}}");
    const SceneObject& strip = *Named("stipHolder").Child(0);
    EXPECT_EQ(strip.LocalPosition(), Vector3(-9, 8, 0));

    int finished = 0;
    RM::sceneTransition->In(SceneTransition::TransitionType::glaze, [&] { ++finished; });
    RunFor(3.2f);
    EXPECT_LT(strip.LocalPosition().y, -9.9f);
    RM::sceneTransition->Out();
    RunFor(3.2f);
    EXPECT_GT(strip.LocalPosition().y, 5.9f);
    // Counted after both runs: In reports once when it ends, and Out does not call the same
    // callback again.
    EXPECT_EQ(finished, 1);
}

TEST_F(SceneFlowTest, ResetStripsRunLevelAndUntilted) {
    Begin("{SceneTransition: {}}");
    const SceneObject& holder = Named("stipHolder");
    RM::sceneTransition->In(SceneTransition::TransitionType::glaze);
    RunFor(1);
    // Counts the different heights among the strips; 1 means that they are level.
    const auto heights = [&] {
        std::set<float> seen;
        for (int i = 0; i < holder.ChildCount(); ++i)
            seen.insert(holder.Child(i)->LocalPosition().y);
        return seen.size();
    };
    ASSERT_GT(heights(), 1u) << "each strip has its own lead";
    // Called while the strips are still running, so it has to even out leads that are already in
    // effect.
    RM::sceneTransition->ResetStrips();
    RunFor(0.5f);
    EXPECT_EQ(heights(), 1u);
    EXPECT_EQ(holder.LocalRotation(), Quaternion{});
}

TEST_F(SceneFlowTest, ASlowCloudHoldsTheClosedCoverUntilItAnswers) {
    // Keeps the sign-in callback and leaves it unanswered, so the test decides when the cloud
    // replies. The other calls do nothing.
    struct SlowCloud final : CloudSaves {
        void SignIn(SignInCallback done) override { answer = done; }
        bool IsSignedIn() const override { return false; }
        std::string UserId() const override { return ""; }
        void Open(std::string, ConflictResolver, GameCallback) override {}
        void Read(SavedGame, DataCallback) override {}
        void Commit(SavedGame, std::string, GameCallback) override {}
        void Update() override {}
        void Flush() override {}

        SignInCallback answer;
    };
    CloudSaves::Install(std::make_unique<SlowCloud>());
    Boot::StartGame();
    ASSERT_FALSE(Reaches("titlescreen", 20));
    EXPECT_TRUE(CueBank::Instance());
    EXPECT_FALSE(Named("Waiting").IsActive()) << "the loading screen stands only for the cue bank";
    EXPECT_EQ(Named("Cover").Get<Renderer>()->GetMaterial()->GetColor().a, 1);

    // The cast holds because this test installed a SlowCloud itself. Even a refused sign-in must
    // open the title, as only the waiting holds it back.
    static_cast<SlowCloud&>(CloudSaves::Service()).answer(false);
    EXPECT_TRUE(Reaches("titlescreen", 1));
}

TEST_F(SceneFlowTest, ALinkCutsToItsSceneAndTheMapFadesToOne) {
    Begin("{name: Link, LevelLink: {linkName: first_yard}}");
    Named("Link").Send("LinkToLevel");
    // A tenth of a second leaves no time for a fade, and the picture must be clear on arrival.
    ASSERT_TRUE(Reaches("first_yard", 0.1f));
    EXPECT_EQ(RM::screenFade->GetFade(), 0);

    RM::sceneManager->OnMapLocationSelected("second_yard");
    // The second choice comes while the first is fading out and must be ignored.
    RM::sceneManager->OnMapLocationSelected("results");
    ASSERT_TRUE(Reaches("second_yard"));
    EXPECT_EQ(RM::screenFade->GetFade(), 1);
}

TEST_F(SceneFlowTest, ALevelThatSavedItsWinEarlyStillLeadsToItsOwnNextScene) {
    Load("[{use: Test/Level, LevelSettings: {deliveryData: story/hidden}}]");
    DataManager::SetCurrentDelivery(1);
    // Moves the progress from 1 to 2 before the level has ended. The ending must not count the
    // delivery again, and it must take the next scene from the level's own delivery, not from the
    // one that is now current.
    RM::levelSettings->SaveCompletion();
    RunFor(2);
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 2);
    RM::levelSettings->ForceLevelComplete();
    EXPECT_TRUE(Reaches("results"));
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 2);
}

} // namespace
