/*
 * Checks the ledger of found things and the level select: how keys, swipes and pad move through
 * them, what is listed, what completes the ledger, and how the windows open and close. In the
 * whole ledger the entries run Mug, Duck, Boot, Cone, Gnome and so on, and the stepping checks
 * rest on that order. What a window shows is settled when it opens, so the save or the developer's
 * list is set up beforehand. RecordUnlocks hands back a reference to a list that goes on filling,
 * which lets one variable be checked before and after an event.
 */
#include "core/RM.h"
#include "core/flow/SceneManager.h"
#include "core/save/DataManager.h"
#include "interface/InterfaceTest.h"
#include "interface/encyclopedia/NuvInventoryItem.h"
#include "interface/encyclopedia/NuvInventoryManager.h"
#include "interface/levelselect/NuvDeliveryAvatar.h"
#include "interface/levelselect/NuvLevelSelect.h"
#include "platform/content/Content.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/text/Localization.h"
#include "platform/text/StyledText.h"

namespace {

class LedgerTest : public InterfaceTest {
protected:
    // The save is marked as finished before the window opens, so that the entries of the whole
    // game are there. The window opens on the first, Mug.
    void OpenWholeLedger() {
        Enter("test_green");
        DataManager::SetGameComplete(1);
        RM::nuvInventoryManager->SetInventoryWindow(true, false, true);
        RunFor(1);
    }
};

TEST_F(LedgerTest, ArrowsRepeatWhileHeldAndSwipesAndTriggersStep) {
    OpenWholeLedger();
    // Mug is the first entry, and a step back from it stays there instead of going round to the
    // last.
    PressKey(KeyCode::LeftArrow);
    EXPECT_EQ(TextOf("EntryName"), "Mug");

    // The key goes down once and is released after the loop, so the steps after the first come
    // from holding it: one within 0.2 seconds, then one in each further 0.15.
    Input::Send(InputEvent::Key(KeyCode::RightArrow, true));
    for (const auto& [seconds, entry] : {std::pair{0.2f, "Duck"}, {0.15f, "Boot"}, {0.15f, "Cone"}}) {
        RunFor(seconds);
        EXPECT_EQ(TextOf("EntryName"), entry);
    }
    Input::Send(InputEvent::Key(KeyCode::RightArrow, false));

    const Vector2 middle{640, 450};
    // Each stroke is centred on the middle, so the first runs from x 740 to 540. A swipe to the
    // left goes on to the next entry, a vertical one changes nothing, and one to the right goes
    // back.
    for (const auto& [stroke, entry] :
         {std::pair{Vector2{-200, 0}, "Gnome"}, {{0, 200}, "Gnome"}, {{200, 0}, "Cone"}}) {
        Input::Send(InputEvent::TouchBegin(0, middle - stroke / 2.0f));
        RunFrames(3);
        Input::Send(InputEvent::TouchMove(0, middle + stroke / 2.0f));
        RunFrames(3);
        Input::Send(InputEvent::TouchEnd(0, middle + stroke / 2.0f));
        RunFor(1);
        EXPECT_EQ(TextOf("EntryName"), entry);
    }

    // The left trigger goes back one entry, from Cone to Boot.
    PressPad(GamepadControl::LeftTrigger);
    EXPECT_EQ(TextOf("EntryName"), "Boot");
}

TEST_F(LedgerTest, NeighboursQueueOnEitherSideAndTheRestWaitOutOfSight) {
    OpenWholeLedger();
    PressKey(KeyCode::RightArrow);
    RunFor(1);
    const auto place = [](const char* item) {
        // Measured from the interface camera, so x 0 is the middle of the picture.
        return Named(fmt::format("ListHolder/{} UI", item)).Position() - RM::hudCamera->Owner().Position();
    };
    EXPECT_LT(place("test_a/mug").x, -2);
    EXPECT_NEAR(place("test_a/duck").x, 0, 0.01f);
    EXPECT_GT(place("test_a/boot").x, 2);
    // The vest is further along but still in the queue, while the fizz has to wait lower down, out
    // of the picture.
    EXPECT_GT(place("store/vest").y, -4);
    EXPECT_LT(place("store/fizz").y, -5.5f);
}

TEST_F(LedgerTest, ASceneCanShowItAndTakesTheCameraBackAfterwards) {
    Load(R"(
- {name: Level, LevelSettings: {displayLocationAtStart: false, delayIntro: true}, NuvInventoryPlayer: Home}
- {use: Camera/Rig, at: [0, 12, -16], turn: [35, 0, 0]}
- {name: Home, use: Camera/Cut, at: [7, 12, -16], turn: [35, 0, 0]}
)");
    RunFor(1.2f);
    Named("Level").Send("PlayInventory");
    RunFor(1);
    EXPECT_EQ(TextOf("EntryName"), "Mug");
    // While the ledger is open the camera stays with the rig at x 0. Shutting it hands over to
    // Home, the cut at x 7 that the level names.
    EXPECT_NEAR(RM::camera->Position().x, 0, 0.5f);
    Press("ShutTab/Key");
    EXPECT_FALSE(RM::nuvInventoryManager->GetIsInventoryActive());
    EXPECT_NEAR(RM::camera->Position().x, 7, 0.5f);
}

TEST_F(LedgerTest, AnItemTakesItsTermsFromItsNameAndMustHaveThemAndAModel) {
    // One entry with everything, one that gives a model and no terms, and one whose model does not
    // exist.
    Content::AddFile("items/odd.set.yaml", R"(
plain: {model: junk_mug, itemName: Thing}
untold: junk_mug
shapeless: {model: no_such_model, itemName: Nothing}
)");
    Localization::SetLanguage("Spanish");
    EXPECT_EQ(Content::Load<NuvInventoryItem>("test_a/duck")->GetLocalizedItemName(), "Pato");
    // The duck has a Spanish term. An entry with its own itemName and no translation keeps that
    // name in any language.
    EXPECT_EQ(Content::Load<NuvInventoryItem>("odd/plain")->GetLocalizedItemName(), "Thing");
    EXPECT_FALSE(Content::Load<NuvInventoryItem>("odd/untold"));
    EXPECT_FALSE(Content::Load<NuvInventoryItem>("odd/shapeless"));
    // Each refused item logs exactly one error, in the order in which they were loaded, and the
    // two good ones log none.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Inventory/odd/untold"), testing::HasSubstr("no_such_model")));
}

TEST_F(LedgerTest, TheDevelopersListReplacesWhatWasCollected) {
    Enter("test_green");
    NuvInventoryManager& ledger = *RM::nuvInventoryManager;
    ledger.debugUseDebugOwnedItemsList = true;
    ledger.debugOwnedItemsList = {Content::Load<NuvInventoryItem>("test_b/gnome"),
                                  Content::Load<NuvInventoryItem>("kit/pebble")};
    ledger.SetInventoryWindow(true, false, true);
    // The step right finds nothing after Gnome, because the pebble gets no entry.
    PressKey(KeyCode::RightArrow);
    EXPECT_EQ(TextOf("EntryName"), "Gnome");
    EXPECT_FALSE(Named("ListHolder/test_a/mug UI").IsActive());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("kit/pebble"))) << "no delivery lists it";
}

TEST_F(LedgerTest, ItsLastEntryCountsOnlyOnceItIsShown) {
    Restart();
    Enter("titlescreen");
    const std::vector<std::string>& unlocked = RecordUnlocks();
    const auto& story = DataManager::GetDeliveryList();
    DataManager::SetCurrentDelivery(static_cast<int>(story.size()) - 1); // The catapult, with the last entry, is done.
    NuvInventoryManager& ledger = *RM::nuvInventoryManager;
    ledger.ForceSetup(); // As the game does once it has started, with the ledger shut.
    RunFrames(3);
    // The last entry is already collected, but setting up the ledger while it is shut must not
    // count as seeing it.
    EXPECT_THAT(unlocked, testing::IsEmpty());
    // With false as the third argument the window lists the latest delivery's entries instead of
    // the whole ledger.
    ledger.SetInventoryWindow(true, false, false);
    RunFrames(3);
    EXPECT_THAT(unlocked, testing::ElementsAre("COMPLETE_ENCYCLOPEDIA")) << "its delivery's entries open on it";
}

TEST_F(LedgerTest, EveryShippedEntryFitsAndOnlyTheLastCompletesIt) {
    Restart();
    Enter("titlescreen");
    const std::vector<std::string>& unlocked = RecordUnlocks();
    DataManager::SetGameComplete(1);
    NuvInventoryManager& ledger = *RM::nuvInventoryManager;
    ledger.SetInventoryWindow(true, false, true);
    // Here -1 steps onward. Starting at 2 stops one entry short of the end: with 5 entries there
    // are 3 presses, from the first to the fourth, and the press after the loop reaches the fifth.
    for (std::size_t entry = 2; entry < ledger.itemDatabase.size(); ++entry)
        ledger.OnPressNavButton(-1);
    EXPECT_THAT(unlocked, testing::IsEmpty());
    ledger.OnPressNavButton(-1);
    EXPECT_THAT(unlocked, testing::ElementsAre("COMPLETE_ENCYCLOPEDIA"));

    // Text is shrunk to fit its box, and lengths differ by language, so each entry is tried in
    // each one. A name may shrink to just above 0.7 and a description to 0.8.
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const Ref<NuvInventoryItem> item : ledger.itemDatabase) {
            ledger.inspectionTextName->SetText(item->GetLocalizedItemName());
            ledger.inspectionTextDescription->SetText(item->GetLocalizedItemDescription());
            EXPECT_GT(ledger.inspectionTextName->FitScale(), 0.7f) << item->GetLocalizedItemName();
            EXPECT_GE(ledger.inspectionTextDescription->FitScale(), 0.8f) << item->GetLocalizedItemDescription();
        }
    }
}

using LevelSelectTest = InterfaceTest;

TEST_F(LevelSelectTest, PlayingWhileAnotherSceneLoadsLeavesTheSaveAlone) {
    Enter("titlescreen");
    DataManager::SetCurrentDelivery(3);
    RM::sceneManager->Play("scn_credits");
    // The credits have been asked for but no frame has run since. Play must do nothing in that
    // state, or the save would move to the selected delivery while another scene opens.
    RM::nuvLevelSelect->OnPressButtonPlay();
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 3);
}

TEST_F(LevelSelectTest, ALoneDotIsCentred) {
    // Added before the title screen is entered, so that its level select is built from a list of
    // one delivery.
    Content::AddFile("templates/DeliveryEditor.yaml", "NuvDeliveryEditor: {deliveryList: [test_story/first]}");
    Enter("titlescreen");
    RM::nuvLevelSelect->SetLevelSelectWindow(true, true);
    // With one stop there is nowhere to go, and spacing the dots must still work out to the
    // middle.
    PressPad(GamepadControl::DPadRight);
    EXPECT_NEAR(Named("Route/Here").Position().x, 0, 0.01f);
}

TEST_F(LevelSelectTest, TheCursorFollowsTheArrowsAndEscapeOrCancelOnlyCloseTheWindow) {
    Enter("titlescreen");
    RM::nuvLevelSelect->SetLevelSelectWindow(true, true);
    PressPad(GamepadControl::DPadLeft);
    EXPECT_NEAR(Named("Route/Here").Position().x, 4.7f, 0.05f);
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(Named("Replays/Map").IsActive());
    // Escape is used up by closing the window and must not reach the title screen as a wish to
    // quit.
    EXPECT_FALSE(Engine::IsQuitRequested());

    RM::nuvLevelSelect->SetLevelSelectWindow(true, true);
    PressPad(GamepadControl::Action2);
    EXPECT_FALSE(Named("Replays/Map").IsActive());
    // The window has been opened twice by now, and dots made anew each time would raise the count
    // above 7.
    EXPECT_EQ(Named("Map/Route").ChildCount(), 3 + 4) << "reopening adds no dots";
}

TEST_F(LevelSelectTest, AnInterruptedTransitionGoesOnFromWhereItWas) {
    Load("- {name: Sheet, QuadRenderer: {color: '#000'}}");
    Renderer& sheet = Named<Renderer>("Sheet");
    NuvMaterialTransition tint;
    tint._mats.resize(1);
    tint._mats[0]._renderer = sheet;
    tint._mats[0]._type = NuvMaterialTransition::NuvMaterialTransitionMaterial::Type::Color;
    tint._mats[0].key = "_Color";
    // Called once the renderer, type and key are filled in, since it sets up from them.
    tint.Initialize();

    // The first second of two goes halfway from black to white, 0.5. The next transition starts
    // from there and covers half of what is left, 0.5 + 0.25. Starting again from black would give
    // 0.5 twice.
    for (const float expected : {0.5f, 0.75f}) {
        RoutineHandle half = sheet.StartRoutine(tint.SetColor({1, 1, 1, 1}, 2, EaseType::Linear));
        RunFor(1);
        half.Stop();
        EXPECT_NEAR(sheet.CurrentMaterial().GetColor().r, expected, 0.02f);
    }
}

TEST_F(LevelSelectTest, AnAvatarsVictoryEndsWithItsHoleOpen) {
    for (const auto& [type, celebrates] : {std::pair{"Level", true}, {"FrittleShop", false}}) {
        // The text goes through fmt, so braces meant for the YAML are doubled and the single pair
        // takes the type.
        Load(fmt::format(R"(
- {{name: AvatarStompParticles, ParticleSystem: {{}}}}
- name: Marker
  NuvDeliveryAvatar: {{type: {}, modelHolder: Holder, model: House, hole: Pit}}
  children: [{{name: Holder, children: [{{name: House}}]}}, {{name: Pit, scale: 2}}]
)",
                         type));
        Named<NuvDeliveryAvatar>("Marker").PlayVictoryAnimation();
        // At 1.9 seconds a Level is in mid celebration, with its model in the air and its hole
        // shut. A FrittleShop does not celebrate, so its hole is open already.
        RunFor(1.9f);
        EXPECT_EQ(Named("Marker/Pit").IsActive(), !celebrates) << type;
        EXPECT_EQ(Named("Marker/Holder").Position().y > 1, celebrates) << type;
        EXPECT_EQ(Named("AvatarStompParticles").Position().y, celebrates ? 2 : 0) << type;
        RunFor(2);
        EXPECT_TRUE(Named("Marker/Pit").IsActive());
        // The hole must come back at its own scale of 2 and not at 1, whichever way the animation
        // went.
        EXPECT_EQ(Named("Marker/Pit").LocalScale(), Vec3::ONE * 2.0f);
    }
}

} // namespace
