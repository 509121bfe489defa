/*
 * Tests how a cutscene runs through its shots, hands the camera back and reports its end, and what
 * breaks it off. A callback given to OnPlay runs when the cutscene has run its course; a stop, a
 * restart or another cutscene drops it. Reveal comes with the opened stage, and the fixture adds
 * Encore. Checks on either side of a moment show when it falls.
 */
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "presentation/StageTest.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "presentation/cutscenes/GameOverCutsceneManager.h"

class Cutscenes : public StageTest {
protected:
    Cutscenes() {
        OpenStage();
        Add("- {name: Encore, GameCutscene: {shots: [{holdTime: 5}], hideGameUI: false}}");
    }

    static GameCutscene& Reveal() { return Named<GameCutscene>("Reveal"); }
    static GameCutscene& Encore() { return Named<GameCutscene>("Encore"); }

    int completions = 0;
    const std::function<void()> count = [this] { ++completions; };
};

TEST_F(Cutscenes, HoldEachShotThenReturnAndCallBack) {
    Reveal().OnPlay(count);
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Door")));
    RunFor(0.9f);
    EXPECT_FALSE(Named("Bell").IsActive());
    RunFor(2.4f);
    // This is 3.3 s in; the end must come by 3.6 s.
    EXPECT_TRUE(Named("Bell").IsActive());
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Side")));
    EXPECT_EQ(completions, 0);

    RunFor(0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(GameCutscene::IsAnyPlaying());
    Settle();
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Front")));
}

TEST_F(Cutscenes, OneThatIsReplacedOrRestartedDoesNotCallBack) {
    Reveal().OnPlay(count);
    RunFor(0.5f);
    Reveal().OnPlay(count);
    RunFor(0.5f);
    Encore().OnPlay();
    EXPECT_FALSE(GameCutscene::GetHideGameUI());
    // Encore's one shot lasts 5 s, so 6 s outlast it. Reveal had only 0.5 s each time, too short
    // to reach the shot that shows the Bell.
    RunFor(6);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Named("Bell").IsActive());
    EXPECT_TRUE(GameCutscene::GetHideGameUI());
}

TEST_F(Cutscenes, OneThatItsOwnShotStopsGoesNoFurther) {
    // With no holding time, it is the stop in onEnter that must keep the next shot away.
    Reveal().shots[0].holdTime = 0;
    Reveal().shots[0].onEnter.Add(Reveal(), &GameCutscene::StopAllCutscenes);
    Reveal().OnPlay(count);
    RunFor(4);
    EXPECT_FALSE(Named("Bell").IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(Cutscenes, TheReturnShotMayStartAnother) {
    Shot("Front").onPlay.Add(Encore(), [] { Encore().OnPlay(); });
    Reveal().OnPlay(count);
    // Reveal is over by 3.6 s, so at 4 s Encore is still within its 5 s shot.
    RunFor(4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(GameCutscene::GetCurrentCutscene(), Ref(Encore()));

    GameCutscene::StopAllCutscenes();
    EXPECT_FALSE(GameCutscene::IsAnyPlaying());
}

TEST_F(Cutscenes, ACleanReturnIsACutWithoutEvents) {
    // Here the count is of the shot's own event, not of a cutscene's end.
    Shot("Front").onPlay.Add(Encore(), count);
    Reveal().cleanReturnCameraHack = true;
    Reveal().OnPlay();
    Reveal().OnStop();
    // No frame has run since OnPlay, so the camera must have jumped back within OnStop.
    EXPECT_THAT(Eye(), IsAt(PlaceOf("Front")));
    EXPECT_EQ(completions, 0);
}

TEST_F(Cutscenes, TheManagerSwitchesOnOnlyTheChosenOne) {
    Add(R"(
- {name: IntroFrittleShop, tag: cutscene}
- {name: Outtake, tag: cutscene}
- {name: Lead, use: Camera/Cut, at: [1, 2, 3], CutsceneManager: {leadingCamera: self}}
)");
    EXPECT_TRUE(Named("IntroFrittleShop").IsActive());
    EXPECT_FALSE(Named("Outtake").IsActive());
    EXPECT_THAT(Eye(), IsAt({1, 2, 3}));
}

TEST_F(Cutscenes, GameOverSettlesItsSignAndSlamsTheDoor) {
    Add(R"(
- {name: Shutter, at: [0, 3, 0]}
- {name: Sign, QuadRenderer: {}, GameOverCutsceneManager: {gameOverRenderer: self, shopDoor: Shutter}}
)");
    auto& gameOver = Named<GameOverCutsceneManager>("Sign");
    const Material& sign = *Named<Renderer>("Sign").GetMaterial();
    gameOver.onGameOverComplete.Add(gameOver, count);
    gameOver.GameOver();
    gameOver.ShutDoor();
    EXPECT_EQ(sign.GetFloat("_DisplaceAmount"), 1);

    RunFor(1.7f);
    EXPECT_LT(RM::mainCamera->Owner().LocalPosition().y, -0.1f);
    RunFor(4.9f);
    EXPECT_EQ(sign.GetFloat("_DisplaceAmount"), 0);
    EXPECT_EQ(PlaceOf("Shutter").y, -1);
    EXPECT_EQ(completions, 0);
    // Completion falls between 6.6 and 6.9 s after GameOver, once the sign and the door are at
    // rest.
    RunFor(0.3f);
    EXPECT_EQ(completions, 1);
}
