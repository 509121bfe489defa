/*
 * Clicks through the debugging panels at fixed pixel positions and checks what they did to the
 * current delivery, the scene, the music and the preferences. The positions depend on the panels'
 * layout, so a change there means changing them too.
 */
#include "core/CoreTest.h"
#include "core/Globals.h"
#include "core/RM.h"
#include "core/save/DataManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scenes.h"

namespace {

/// Panels exist only in a picture, so this world is really drawn.
class DebugMenuTest : public CoreTest {
protected:
    // The base class has already started a world by now, so it takes a relaunch for the video
    // setting to apply.
    DebugMenuTest() {
        settings.video = EngineSettings::Video::Offscreen;
        Relaunch();
    }
};

TEST_F(DebugMenuTest, TheLevelListJumpsToADelivery) {
    constexpr Vector2 LEVEL_SELECT{90, 165}, SECOND_DELIVERY{200, 100};
    LoadScene("first_yard");
    Globals::shipping = false;
    Globals::debugMode = true;
    RunFor(1.2f);

    ClickPanel(LEVEL_SELECT);
    ClickPanel(SECOND_DELIVERY);
    // Index 1 is `hidden`, which is kept out of the level select but can still be reached from
    // this list. Its scene is `second_yard`.
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 1);
    EXPECT_FALSE(Globals::debugMode);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "second_yard"; }));
}

TEST_F(DebugMenuTest, TheBareGridLoadsTheSceneOfThePictureClicked) {
    // Both entries are the same picture, so only the position of the click can decide which scene
    // loads.
    Load(R"([{Camera: {}, GUITitle: Pick one, LevelSelect: {
                 images: [&picture {file: textures/thumbnails/first_house.png}, *picture],
                 scenes: [first_yard, second_yard], GUIReady: true}}])");
    ClickPanel({400, 150});
    EXPECT_EQ(Scenes::ActiveName(), "second_yard");
}

TEST_F(DebugMenuTest, TheTestersPanelsPlayMusicAndDisturbThePreferences) {
    constexpr Vector2 SECOND_BUTTON{40, 46};
    Load("[{use: _Setup}, {use: Camera/Holder, MusicManager: {}}, {MusicTester: {columns: 1}}]");
    ClickPanel(SECOND_BUTTON);
    EXPECT_TRUE(Audio::CurrentMusic().IsPlaying());

    Load("[{DataManagerTester: {}}]");
    ClickPanel(SECOND_BUTTON);
    // The preferences must first differ from their defaults, or the deletion below would prove
    // nothing.
    EXPECT_EQ(DataManager::GetQualityLevel(), 2);
    DataManager::DeletePreferenceData();
    EXPECT_EQ(DataManager::preferenceData(), PreferenceSaveData{});
}

} // namespace
