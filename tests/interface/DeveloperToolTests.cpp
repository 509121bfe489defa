/*
 * Works the developer shortcuts and the plain options window through simulated keys and clicks.
 * One fixture opens the pause menu, holds C until the developer buttons are out and presses one by
 * name. The other restarts the engine with offscreen video and clicks panels at fixed screen
 * points. The tests then read the scene, the save and the engine's state to see what the press
 * did.
 */
#include "core/Globals.h"
#include "core/RM.h"
#include "core/save/DataManager.h"
#include "interface/InterfaceTest.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "interface/pause/OptionsMenu.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"

namespace {

class DeveloperKeys : public InterfaceTest {
protected:
    void PressDeveloperKey(std::string_view name) {
        // The buttons stay hidden while this flag is set, so it is cleared before the hold on C is
        // timed.
        Globals::shipping = false;
        PressKey(KeyCode::Escape);
        Input::Send(InputEvent::Key(KeyCode::C, true));
        RunFor(1.2f);
        Input::Send(InputEvent::Key(KeyCode::C, false));
        Press(name);
    }
};

TEST_F(DeveloperKeys, EachLeadsWhereItSays) {
    // UnlockAll must stay last: each pass expects an incomplete game at its start, and the check
    // after the loop expects a complete one.
    const std::pair<const char*, const char*> cases[] = {{"SkipLevel", "results"},
                                                         {"LevelList", "level_select"},
                                                         {"ResetGame", "titlescreen"},
                                                         {"UnlockAll", "titlescreen"}};
    for (const auto& [key, scene] : cases) {
        Enter("test_green");
        EXPECT_FALSE(DataManager::GetGameComplete());
        PressDeveloperKey(key);
        EXPECT_TRUE(Reaches(scene)) << key;
        EXPECT_FALSE(RM::pauseMenu->GetIsPaused()) << key;
    }
    EXPECT_TRUE(DataManager::GetGameComplete());

    Enter("test_green");
    PressDeveloperKey("DebugMode");
    EXPECT_TRUE(Globals::debugMode);
}

TEST_F(DeveloperKeys, SkippingTheHubGoesOnToItsDelivery) {
    // Relaunch adds the test story again after its Restart. This test does not, as that story's
    // deliveries all play in test_green and could not lead to scn_river.
    Restart();
    Enter("titlescreen");
    DataManager::SetCurrentDelivery(3);
    Enter("underground");
    PressDeveloperKey("SkipLevel");
    EXPECT_TRUE(Reaches("scn_river"));
}

class DeveloperPanels : public InterfaceTest {
protected:
    DeveloperPanels() {
        settings.video = EngineSettings::Video::Offscreen;
        // The video setting has to change before the restart, so that the new run starts with it.
        Restart();
    }
};

TEST_F(DeveloperPanels, TheHubsListReloadsItWithAnotherConversation) {
    constexpr Vector2 SHOW_LIST{1050, 35}, SECOND_ENTRY{1050, 81};
    Enter("underground");
    const Ref<SceneObject> firstStove = Named("Stove");
    DataManager::SetCurrentDelivery(1);
    Globals::debugMode = true;
    ClickPanel(SHOW_LIST);
    ClickPanel(SECOND_ENTRY);
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 2);
    // The scene keeps its name through the reload, so the old stove's Ref turning false is the
    // sign that it was loaded anew.
    EXPECT_TRUE(RunUntil([&] { return !firstStove; }));
    EXPECT_EQ(Scenes::ActiveName(), "underground");
}

TEST_F(DeveloperPanels, ThePlainWindowsPagesAnswerToClicks) {
    using enum OptionsMenu::MenuMode;
    constexpr Vector2 FIRST_BUTTON{640, 93}, GAME{640, 155}, VIDEO{640, 178}, AUDIO{640, 201}, QUIT{640, 262};
    constexpr Vector2 HALF_SFX{640, 186}, NO_MUSIC{480, 279}, FIRST_SIZE{510, 279}, FOR_REAL{640, 149};
    constexpr Vector2 NEVERMIND{640, 172};
    Load("[{use: _Setup, Setup: {debugDontLoadHUD: true}}, {name: Plain, OptionsMenu: {mode: pause}}]");
    DataManager::SetCurrentDelivery(2);
    // Each list starts on the page where the last one ended, and one point can be a different
    // button on another page, so the order of the calls matters.
    const auto click = [this](std::initializer_list<Vector2> points) {
        for (const Vector2 point : points)
            ClickPanel(point);
        return Named<OptionsMenu>("Plain").mode;
    };

    EXPECT_EQ(click({AUDIO, HALF_SFX, NO_MUSIC}), audio);
    EXPECT_EQ(Audio::CategoryVolume(AudioCategory::SFX), 0.5f);
    EXPECT_EQ(Audio::CategoryVolume(AudioCategory::MUSIC), 0);
    EXPECT_EQ(click({FIRST_BUTTON, GAME, GAME, FOR_REAL}), deleteSave);
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 2) << "that button deletes nothing";
    EXPECT_EQ(click({NEVERMIND, FIRST_BUTTON, QUIT, FOR_REAL}), quit);
    EXPECT_TRUE(Engine::IsQuitRequested());
    EXPECT_EQ(click({NEVERMIND, VIDEO, FIRST_SIZE}), screen);
    EXPECT_EQ(Screen::Width(), Screen::Resolutions().front().width);
}

} // namespace
