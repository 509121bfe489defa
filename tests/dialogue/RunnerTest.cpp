/*
 * Runs scripted conversations in a loaded stage and checks what each kind of step does to text,
 * camera, characters, music and player control. Most tests play a block from inline text, turn its
 * pages, and look at the state after each one. Steps that need no waiting take effect inside the
 * call that starts the block or turns the page, so many checks follow with no frames run between.
 * The last test only parses faulty scripts and therefore enters no stage.
 */
#include "core/flow/SceneManager.h"
#include "core/save/DataManager.h"
#include "dialogue/DialogueTest.h"
#include "dialogue/NuvMessengerPlayer.h"
#include "dialogue/cast/NuvCharacterLookTarget.h"
#include "dialogue/cast/NuvCharacterManager.h"
#include "dialogue/cast/NuvDialogCharacter.h"
#include "dialogue/script/NuvDialogActor.h"
#include "interface/effects/NuvScreenFade.h"
#include "interface/hud/NuvGameUI.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/MusicManager.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Conversation : public DialogueTest {
protected:
    void SetUp() override { EnterStage(); }

    static std::string Shot() { return RM::cameraManager->GetLastBTC()->Owner().Name(); }
    static bool WasCut() { return RM::cameraManager->GetLastBTC()->type == CamMoveType::cut; }
    static float Facing(std::string_view head, std::string_view target) {
        // The dot product is 1 when the head points straight at the target and 0 when it points
        // sideways. Above 0.95 means within about 18 degrees, above 0.99 within about 8.
        return Dot(Named(head).Forward(), Normalized(Named(target).Position() - Named(head).Position()));
    }
};

TEST_F(Conversation, APressHurriesAPageAndTheNextTurnsIt) {
    Localization::SetLanguage("Spanish");
    Play("[{Nell: One long first page. // Two | Una primera página larga. // Dos}, {say: Menus/OKAY}]");
    // The label holds the whole page from the start, even while it is still being read out.
    EXPECT_EQ(Line(), "Una primera página larga.");
    EXPECT_EQ(TextOf("Plate/Speaker"), "Nell");
    EXPECT_TRUE(Named("NellFace/Face").IsActive() && !Named("TibFace/Face").IsActive());
    EXPECT_TRUE(IsHoleHeld() && Box().GetLetterboxShowing());

    RunFrames(2);
    // This click only hurries the read-out. The marker is still at zero size right after it and
    // grows in the next moments, and the click after that turns the page.
    Click();
    EXPECT_EQ(Named("Box/Marker").LocalScale().x, 0);
    RunFor(0.3f);
    EXPECT_EQ(Line(), "Una primera página larga.");
    EXPECT_GT(Named("Box/Marker").LocalScale().x, 0.5f);
    Click();
    EXPECT_EQ(Line(), "Dos");
    TurnPage();
    EXPECT_EQ(Line(), "Vale");
    // A say step has no speaker, so the name plate is emptied.
    EXPECT_EQ(TextOf("Plate/Speaker"), "");
    TurnPage();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(IsHoleHeld() || Box().GetIsShowing() || Box().GetLetterboxShowing());
}

TEST_F(Conversation, TimedStepsKeepTheirTimeWhateverIsPressed) {
    // Each step is paired with the seconds it should hold up the script. Fading in has a length of
    // 2 but holds nothing up, hence the 0.
    const std::pair<const char*, float> cases[] = {
        {"Nell for 2: Hi | Hola", 2}, {"look: Nell to Tib 1", 1}, {"shot: Wide 1.5 return", 1.5f},
        {"fade: out 0.5", 0.5f},      {"fade: in 2", 0},
    };
    for (const auto& [step, seconds] : cases) {
        Play(fmt::format("- {}", step));
        int frames = 0;
        // Each click takes two frames, so the count goes up by two. The limit of 600 ends the loop
        // if a step never finishes.
        for (; IsRunning() && frames < 600; frames += 2)
            Click();
        EXPECT_NEAR(static_cast<float>(frames) / fps, seconds, 0.06f) << step;
    }
}

TEST_F(Conversation, AReadOutThatIsEmptyOrHiddenStillEnds) {
    // None of these steps has a visible read-out to wait for, so a few frames and one click must
    // be enough to end the block.
    for (const char* step : {"Nell: ''", "say: ''", "Nell to Tib after 1: Hidden at once | Oculto"}) {
        Play(fmt::format("- {}", step));
        RunFrames(3);
        Click();
        EXPECT_FALSE(IsRunning()) << step;
    }
}

TEST_F(Conversation, ThePortraitMakesWayForTheBoxUnlessLocked) {
    const auto portraitShows = [] {
        const Vector3 point = RM::hudCamera->WorldToViewportPoint(RM::gameUI->raccoonUIHolder->Position());
        // The portrait counts as showing when its holder falls inside the unit square of the
        // viewport and nearer than the far clipping plane.
        return Rect(0, 0, 1, 1).Contains(point) && point.z < RM::hudCamera->farClip;
    };
    // The two widths give a 16:9 and a 4:3 screen.
    for (const int width : {1280, 960}) {
        Screen::SetResolution(width, 720, false);
        for (const bool locked : {false, true}) {
            RM::gameUI->SetLockUI(locked);
            Play("- Nell: Hi | Hola");
            RunFrames(3);
            // While the line is up, the portrait stays only if the interface is locked. Afterwards
            // it must be back in both cases.
            EXPECT_EQ(portraitShows(), locked) << width;
            TurnPage();
            RunFrames(2);
            EXPECT_TRUE(portraitShows()) << width;
        }
    }
}

TEST_F(Conversation, MusicStepsWorkTheMusic) {
    const auto cue = [this](const char* action) {
        Play(fmt::format("- music: {}", action));
        RunFor(1);
    };
    cue("StartMusic burrow");
    cue("Pause");
    EXPECT_FALSE(Audio::IsPlaying("mus_burrow"));
    cue("Unpause");
    EXPECT_TRUE(Audio::IsPlaying("mus_burrow"));
    cue("SetTrack lake");
    // Setting the track changes the current music, while burrow, already started, goes on
    // sounding.
    EXPECT_TRUE(Audio::IsPlaying("mus_burrow"));
    EXPECT_EQ(RM::musicManager->GetCurrentMusic(), MusicTrack::lake);
    cue("StopMusic");
    EXPECT_FALSE(Audio::IsPlaying("mus_burrow") || Audio::IsPlaying("mus_lake"));
}

TEST_F(Conversation, ACloseUpEasesAtItsOwnSpeedAndSlowerTheFirstTime) {
    Content::AddFile("templates/Test/Guest.yaml", R"(
use: Dialogue/Character
NuvDialogCharacter: {associatedActor: Pilar, customizeCamera: true, customEaseSpeed: 4, customCameraBounds: [2, 90]}
)");
    World::Instantiate(Content::Template("Test/Guest"));
    NuvDialogCharacter& tib = *Named("TibFigure").Parent()->Get<NuvDialogCharacter>();
    tib.SetBTCToCut(); // Counts as his introduction.
    EXPECT_EQ(Named<ButtonToCam>("TibCam").type, CamMoveType::cut);
    // Undoes the cut, so that Tib's line below is eased like the others.
    tib.SetBTCToEase();
    EXPECT_EQ(Named<ButtonToCam>("TibCam").type, CamMoveType::ease);
    // The guest was added after the stage had loaded, so the list of characters has to be rebuilt
    // before Pilar can speak.
    RM::nuvCharacterManager->RefreshAvailableCharacters();

    // Nell gets 8 on her first close-up and 10 on the next. Tib has had his introduction and gets
    // 10 at once. Pilar's own speed of 4 applies both times, with no slower first one.
    const std::pair<const char*, float> cases[] = {{"Nell", 8}, {"Nell", 10}, {"Tib", 10}, {"Pilar", 4}, {"Pilar", 4}};
    for (const auto& [actor, speed] : cases) {
        Play(fmt::format("- {}: Hi | Hola", actor));
        EXPECT_FALSE(WasCut()) << actor;
        EXPECT_EQ(RM::cameraManager->GetLastBTC()->easeSpeed, speed) << actor;
    }
    // Pilar spoke last, so the far plane comes from the second of her custom camera bounds.
    EXPECT_EQ(RM::cameraManager->GetLastBTC()->cam->farClip, 90);
}

TEST_F(Conversation, DevelopersCanTryABlockAndHaveObjectsNamed) {
    Runner().testBlock = Write("- Nell: Testing | Probando");
    Runner().TestBlock();
    EXPECT_EQ(Line(), "Testing");
    TurnPage();
    EXPECT_FALSE(IsRunning() || IsHoleHeld());

    for (const auto& [before, after] : {std::pair{"OtisUp", "Character_Otis_AWAKE"},
                                        {"Bruna", "Character_Bruna"},
                                        {"Latecomer", "DialogShot_Late"}}) {
        // The reference is kept because the old name no longer finds the object once it has been
        // renamed.
        SceneObject& object = Named(before);
        object.SetActive(true);
        object.Send("UpdateName");
        EXPECT_EQ(object.Name(), after);
    }
}

TEST_F(Conversation, ASpeakerGetsTheCameraTheLooksAndAMovingMouth) {
    Play(R"(
- Tib: A line that is long enough to be caught in the middle. | Una frase.
- look: everyone toward Sky
- Nell: Up there | Arriba
- Otis: Cut to me | A mí
- Tib: And from me | Y de mí
- context: Otis AWAKE
- Nell: Eased again | Otra vez
- Bruna: Over here | Aquí)");
    // At 0.7 seconds the line is still being read, so Tib's mouth moves. By 2.2 seconds it has
    // finished and he is idle again, with the line still up.
    RunFor(0.7f);
    EXPECT_EQ(Shot(), "TibCam");
    EXPECT_EQ(Named<Animator>("TibFigure").CurrentState(), "Talk");
    EXPECT_EQ(Named<Animator>("NellFigure").CurrentState(), "Idle");
    RunFor(1.5f);
    EXPECT_EQ(Named<Animator>("TibFigure").CurrentState(), "Idle");
    EXPECT_GT(Facing("NellFigure/Body/Head", "TibFigure/Body/Head"), 0.95f);
    EXPECT_GT(Facing("Main Camera", "TibFigure/Body/Head"), 0.99f);

    TurnPage();
    RunFor(1.5f);
    EXPECT_GT(Facing("NellFigure/Body/Head", "Sky"), 0.95f);
    // The three turns bring Otis, then Tib, then Nell. The context step before Nell's line does
    // not wait, so it needs no turn of its own.
    for (const bool cut : {true, true, false}) {
        TurnPage();
        EXPECT_EQ(WasCut(), cut) << Line();
    }
    EXPECT_TRUE(Named("Awake").IsActive() && !Named("Asleep").IsActive());
    EXPECT_FALSE(Named("Offscreen").IsActive());
    TurnPage();
    EXPECT_TRUE(Named("Offscreen").IsActive());
    // A negative x scale means that the figure is mirrored.
    EXPECT_LT(Named("Offscreen").LocalScale().x, 0);
}

TEST_F(Conversation, OneActorCanLookAtATargetWhileTheOthersWatchTheSpeaker) {
    Play(R"(
- look: Tib toward Sky
- Nell: Up there | Arriba
- look: Tib away
- Nell: Never mind | Nada)");
    RunFor(2);
    EXPECT_GT(Facing("TibFigure/Body/Head", "Sky"), 0.95f);
    // Only Tib was given the target, so Nell must not be looking at the sky.
    EXPECT_LT(Facing("NellFigure/Body/Head", "Sky"), 0.5f);
    TurnPage();
    RunFor(2);
    EXPECT_LT(Facing("TibFigure/Body/Head", "Sky"), 0.5f);
}

TEST_F(Conversation, AShotHoldsTheCameraUntilItIsEnded) {
    // The shot belongs to Latecomer, so the arrival and the refresh have to come before it. Nell's
    // first line must not take the camera from the shot; her second, after endShot, does.
    Play("[{event: Arrive}, refreshActors, {shot: Late}, {Nell: a | a}, endShot, {Nell: b | b}]");
    RunFrames(2);
    EXPECT_EQ(Line(), "a");
    EXPECT_EQ(Shot(), "Latecomer");
    TurnPage();
    EXPECT_EQ(Shot(), "NellCam");
}

TEST_F(Conversation, StepsWithoutAWaitAllHappenAtOnce) {
    Play("[{music: StartMusic burrow}, {sound: Fuse}, {overlay: Alarm}, {animate: Tib Shrug}, {Nell: a | a},"
         " {stopSound: Fuse}, {overlay: None 0.2}]");
    // No frame has run since Play, so all the steps ahead of Nell's line must have happened inside
    // that call.
    EXPECT_EQ(RM::musicManager->GetCurrentMusic(), MusicTrack::burrow);
    EXPECT_TRUE(Audio::IsPlaying("Fuse"));
    EXPECT_EQ(RM::nuvOverlayManager->GetOverlayProperty(NuvOverlayManager::OverlayType::Alarm), 1);
    EXPECT_EQ(Named<Animator>("TibFigure").CurrentState(), "Shrug");
    TurnPage();
    // The overlay takes 0.2 seconds to clear.
    RunFor(0.4f);
    EXPECT_FALSE(Audio::IsPlaying("Fuse"));
    EXPECT_EQ(RM::nuvOverlayManager->GetOverlayProperty(NuvOverlayManager::OverlayType::Alarm), 0);
}

TEST_F(Conversation, TheCompletionRunsOnceAtTheEndOfAChainAndNeverForAnInterruption) {
    // The first block written is named test_1, which is the name the chain below uses.
    Write("- Tib: second | segundo");
    Play("[{Nell: first | primero}, {chain: test_1}]");
    TurnPage();
    EXPECT_EQ(Line(), "second");
    // The hole has to stay held across the join between the two blocks, and the completion must
    // wait for the second.
    EXPECT_TRUE(IsHoleHeld() && completions == 0);
    TurnPage();
    EXPECT_EQ(completions, 1);

    // The first of these blocks is cut off by the second, and that one by loading the stage again.
    // Neither may add to the count.
    Play("- Nell: replaced | cambiado");
    Play("- Nell: unloaded | descargado");
    EXPECT_TRUE(IsHoleHeld());
    EnterStage();
    EXPECT_FALSE(IsRunning() || Box().GetIsShowing() || IsHoleHeld());
    EXPECT_EQ(completions, 1);
}

TEST_F(Conversation, ASkipCarriesOutOnlyWhatLasts) {
    // This block is reached only through the chain, so the skip has to carry out its steps as
    // well.
    Write("[{event: Ring}, {delivery: test_story/third}]");
    Play("[{Nell: a | a}, {sound: Fuse}, {context: Otis AWAKE}, {chain: test_1}]");
    Runner().TrySkipDialogBlock();
    EXPECT_TRUE(Named("Bell").IsActive() && Named("Awake").IsActive());
    EXPECT_FALSE(Audio::IsPlaying("Fuse") || IsRunning());
    EXPECT_EQ(completions, 1);
    // Deliveries are counted from zero, so the third one has index 2.
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 2);
    EXPECT_TRUE(Reaches("test_green"));
}

TEST_F(Conversation, AnEmptySceneNameLoadsAndSavesNothing) {
    Play("- delivery: {index: 3}");
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Next Level is ''")));
    // The index 3 must not be saved when there is no scene to go with it.
    EXPECT_EQ(DataManager::GetCurrentDelivery(), 0);
    EXPECT_FALSE(RM::sceneManager->GetIsLoadingScene() || IsHoleHeld());
}

TEST_F(Conversation, PlayIntroPutsTheCardBetweenTwoBlocks) {
    // With these settings the end of the card raises an event instead of starting the level, and
    // the second block depends on that.
    RM::levelSettings->startLevelOnDisplayComplete = false;
    RM::levelSettings->invokeEventOnDisplayComplete = true;
    Play("{specialCases: PlayIntro, items: [{Nell: before | antes}], playBlockAfterIntro: {items: [{Tib: after | "
         "luego}]}}");
    // The card must hold back while the first block is still waiting to be read.
    RunFor(3);
    EXPECT_FALSE(Named("LocationCard/Card").IsActive());
    TurnPage();
    RunFor(4);
    Click();
    EXPECT_TRUE(RunUntil([] { return IsRunning() && Line() == "after"; }));
}

TEST_F(Conversation, AMessengerWaitsForTheCameraButNotForACloseUp) {
    NuvMessengerPlayer& messenger = Named<NuvMessengerPlayer>("Messenger");
    // Moves the camera to a shot that is not a close-up, so the messenger has to wait. The second
    // block replaces the first during that wait, which is why "played" appears and "replaced" does
    // not.
    Named<ButtonToCam>("Wide").Do();
    messenger.PlayBlock(Write("- Nell: replaced | cambiado"));
    messenger.PlayBlock(Write("- Nell: played | leído"));
    RunFor(1);
    EXPECT_FALSE(IsRunning());
    RunFor(0.5f);
    EXPECT_EQ(Line(), "played");
    TurnPage();
    // The block holds nothing but a line, so the bell comes from the messenger's own ending.
    EXPECT_TRUE(Named("Bell").IsActive());
    messenger.PlayBlock(Write("- Tib: again | otra vez"));
    // The camera is now on a close-up, so the block starts within the call.
    EXPECT_TRUE(IsRunning());
}

TEST_F(Conversation, APauseStopsTheReadOutAndLeavesTheHoleHeldUntilTheEnd) {
    Play("- Nell: A line that is long enough to be caught in the middle. | Una frase.");
    PressKey(KeyCode::Escape);
    // Unpaused, five seconds would be more than enough to finish a line of this length.
    RunFor(5);
    EXPECT_TRUE(Runner().GetIsTextReading());
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(IsHoleHeld());
    TurnPage();
    EXPECT_FALSE(IsHoleHeld());
}

TEST_F(Conversation, DevelopersCanListWhatASceneOffers) {
    const Ref<NuvDialogActor> otis = Content::Load<NuvDialogActor>("Otis");
    EXPECT_EQ(NuvCharacterManager::GetAvailableContextInfo(otis), "Available Contexts:\nDEFAULT\nAWAKE\n");
    EXPECT_EQ(NuvCharacterManager::GetAvailableAnimations(otis), "Available Animations:\nIdle\nTalk\n");
    // Latecomer's shot is missing from the list because the character has not arrived in this
    // test.
    EXPECT_EQ(NuvCharacterManager::GetAvailableShotIDs(), "Available Shots:\nWide\n");
    EXPECT_EQ(NuvCharacterManager::GetAvailableSceneEventIDs(), "Available Events:\nRing\nArrive\n");
    EXPECT_EQ(NuvCharacterLookTarget::GetAvailableIDs(), "Sky\n");
}

TEST_F(DialogueTest, FaultyScriptsAreRefusedWithTheirLine) {
    // The first two cases chain to their own names, test_1 and test_2. That works because refused
    // blocks still use up a number.
    const std::pair<const char*, const char*> cases[] = {
        {"- chain: test_1", "chains back to itself"},
        {"playBlockAfterIntro: {items: [{chain: test_2}]}", "chains back to itself"},
        {"- Nell: only English", "every language"},
        {"- Nobody: a | a", "no 'Nobody'"},
        {"- look: Nell at Tib", "expected 'to'"},
        {"- fade: out 2 slowly", "slowly"},
        {"- Nell", "a step is"},
    };
    for (const auto& [yaml, fault] : cases) {
        EXPECT_FALSE(Write(yaml)) << yaml;
        // Exactly one error is allowed per script, and it has to give the line as well as the
        // fault.
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr(".yaml:1"), HasSubstr(fault))));
    }
}

} // namespace
