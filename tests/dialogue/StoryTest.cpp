#include "core/boot/Boot.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/flow/SceneManager.h"
#include "core/save/DataManager.h"
#include "dialogue/DialogueTest.h"
#include "dialogue/cast/NuvDialogCharacter.h"
#include "dialogue/phone/TextingManager.h"
#include "dialogue/script/NuvDialogActor.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "interface/store/NuvStore.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "platform/content/ContentStore.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"
#include "platform/text/StyledText.h"

namespace {

/// The conversations that the game ships, in its own scenes.
class Story : public DialogueTest {
protected:
    void SetUp() override {
        Restart();
        Enter("titlescreen");
    }

    void EnterHubBefore(int delivery) {
        // Only the arrival matters here, so an empty level stands in for the real one.
        const std::string& scene = DataManager::GetDeliveryData(delivery)->scene;
        Content::AddFile(fmt::format("scenes/levels/{}.yaml", scene), "- {use: Test/Level}");
        DataManager::SetCurrentDelivery(delivery);
        Enter("underground");
    }

    /// Clicks every other frame.
    [[nodiscard]] bool MashUntil(const std::function<bool()>& done) {
        for (int clicks = 0; clicks < 2000 && !done(); ++clicks)
            Click();
        return done();
    }

    /// The conversation waits in the shop, however much the player clicks, until the vest is bought and they leave.
    void ShopForTheRaid() {
        const std::string line = Box().dialogText->PlainText();
        EXPECT_FALSE(MashUntil([] { return !IsRunning(); }));
        EXPECT_EQ(Box().dialogText->PlainText(), line);
        Press("Shelves/store/vest UI");
        Press("Answers/Accept");
        ASSERT_TRUE(RunUntil([] { return Named<ButtonDeluxe>("Bottom/Leave").GetButtonIsActive(); }));
        Press("Bottom/Leave");
        ASSERT_TRUE(RunUntil([] { return !RM::nuvStore->GetIsOpen(); }));
    }

    /// The figure goes by the actor's key, which need not be its name: Sprat's is "Commodore Sprat".
    static std::string CustomerOf(int delivery) {
        return ContentStore::LastName(DataManager::GetDeliveryData(delivery)->actor->AssetName());
    }

    void PauseAndResume() {
        PressKey(KeyCode::Escape);
        ASSERT_TRUE(RM::pauseMenu->GetIsPaused());
        RunFor(1);
        PressKey(KeyCode::Escape);
        ASSERT_FALSE(RM::pauseMenu->GetIsPaused());
    }

    void QuitToTitle() {
        PressKey(KeyCode::Escape);
        Press("QuitTab/Key");
        Press("Answers/Accept");
        ASSERT_TRUE(Reaches("titlescreen"));
        EXPECT_FALSE(IsRunning() || Box().GetIsShowing() || Box().GetLetterboxShowing());
        EXPECT_FALSE(RM::textingManager->GetIsOpen() || Named("Phone/Backdrop").IsActive());
    }
};

TEST_F(Story, ANewGameOpensOnThePhoneWhichSurvivesQuittingPausingAndMashing) {
    for (const int clicksBeforeQuitting : {0, 25, 70, 400}) {
        RunFor(8);
        Press("Main/NewGame");
        ASSERT_TRUE(Reaches("scn_first_house"));
        ASSERT_TRUE(RM::textingManager->GetIsOpen());
        for (int i = 0; i < clicksBeforeQuitting; ++i)
            Click();
        PauseAndResume();
        if (clicksBeforeQuitting < 400)
            QuitToTitle();
    }
    ASSERT_TRUE(MashUntil([] { return RM::textingManager->GetIsShowingCloseButton(); }));
    EXPECT_FALSE(RM::levelSettings->GetIsPlaying());
    RunFor(0.5f);
    Press("Handset/Close");
    EXPECT_TRUE(MashUntil([] { return RM::levelSettings->GetIsPlaying(); }));
    EXPECT_FALSE(IsHoleHeld());
}

TEST_F(Story, EachHubSceneShowsThoseSwallowedSoFarAndLeadsToTheNextDelivery) {
    // Every delivery of the story, so that a customer who has landed stays in the cavern for all those that follow.
    // The story passes asides by, so its n-th delivery need not be the n-th of the list.
    std::vector<int> story;
    for (const Ref<NuvDelivery> delivery : DataManager::GetDeliveryList())
        if (!delivery->aside)
            story.push_back(delivery->index);
    const int deliveries = static_cast<int>(story.size());
    for (int next = 1; next < deliveries; ++next) {
        SCOPED_TRACE(next);
        EnterHubBefore(story[next]);
        ASSERT_TRUE(MashUntil(IsRunning));
        // The customer just swallowed is only a voice from the heap until their first line lands them.
        if (const std::string newcomer = CustomerOf(story[next - 1]); newcomer != "Nell") {
            EXPECT_FALSE(Named(fmt::format("Cast/{}/Figure", newcomer)).IsActive()) << newcomer;
        }
        PauseAndResume();
        ASSERT_TRUE(MashUntil([] { return !IsRunning() || RM::nuvStore->GetIsOpen(); }));
        if (RM::nuvStore->GetIsOpen())
            ShopForTheRaid();
        ASSERT_TRUE(MashUntil([] { return !IsRunning(); }));
        for (int i = 1; i < deliveries - 1; ++i) {
            const std::string customer = CustomerOf(story[i]);
            if (customer == "Nell")
                continue; // The raid on the Baron's tower is her own order, and she never leaves the cavern.
            EXPECT_EQ(Named(fmt::format("Cast/{}/Figure", customer)).IsActive(), i < next) << customer;
        }
        EXPECT_TRUE(Reaches(DataManager::GetDeliveryData(story[next])->scene));
    }
}

TEST_F(Story, QuittingAtAnyLineOfTheHubLeavesItToBePlayedAgain) {
    EnterHubBefore(2);
    for (int clicks = 0; clicks < 70; clicks += 9) {
        ASSERT_TRUE(RunUntil(IsRunning));
        for (int i = 0; i < clicks; ++i)
            Click();
        QuitToTitle();
        RunFor(8);
        Press("Main/Continue");
        ASSERT_TRUE(Reaches("underground"));
    }
    EXPECT_TRUE(MashUntil([] { return !IsRunning(); }));
}

TEST_F(Story, EveryPageFitsInEveryLanguage) {
    StyledText& boxText = *Box().dialogText;
    StyledText& bubbleText = Named<StyledText>("Handset/Received/Text");
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const std::string& name : Content::List("dialogue")) {
            StyledText& text = name == "opening" ? bubbleText : boxText;
            for (const NuvDialogItem& page : Content::Load<NuvDialogBlock>(name)->GetProcessedItems()) {
                text.SetText(page.processedText);
                EXPECT_GT(text.FitScale(), 0.85f) << page.processedText;
            }
        }
    }
}

} // namespace
