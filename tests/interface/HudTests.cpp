/*
 * Checks the in-level display against a running scene: the portrait, the ring and the contents
 * panel with their own cameras, the swap button, the boss bar and the overlays. The fixture enters
 * test_green first; each test then reaches a widget through RM, calls its setters, lets frames or
 * seconds pass for the movement and compares positions, camera states or material values. Where
 * the layout depends on the screen's shape, a resize event is sent and a few frames run before
 * anything is measured.
 */
#include "core/Globals.h"
#include "core/RM.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/box/NuvDialogBox.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleMovement.h"
#include "interface/InterfaceTest.h"
#include "interface/effects/NuvOverlayManager.h"
#include "interface/hud/HUDCameraSwapButton.h"
#include "interface/hud/HoleContentsUI.h"
#include "interface/hud/NuvGameUI.h"
#include "interface/hud/NuvStatusBars.h"
#include "interface/hud/NuvStatusBarsManager.h"
#include "platform/animation/Animator.h"
#include "platform/content/Enumeration.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/text/StyledText.h"
#include "presentation/cutscenes/GameCutscene.h"

namespace {

class HudTest : public InterfaceTest {
protected:
    HudTest() { Enter("test_green"); }
};

TEST_F(HudTest, ThePortraitComesWithTheHoleAndBothFacesKnowEveryEmote) {
    using enum NuvGameUI::Emote;
    NuvGameUI& hud = *RM::gameUI;
    ASSERT_TRUE(RunUntil([&] { return hud.raccoonUIHolder->IsActive(); }));
    for (const auto character : {NuvGameUI::Character::Nell, NuvGameUI::Character::Raccoon}) {
        hud.SetCharacter(character);
        // The animator's state must bear the emote's own name, for both characters. An emote added
        // to the enum is tested only once it is added to this list too.
        for (const auto emote : {Amused, Scared, Confused, Bored, MoveCamera, Victory, Idle}) {
            hud.SetRaccoonEmotion(emote);
            RunFrames(2);
            EXPECT_EQ(hud.GetCharacterAnimator()->CurrentState(), EnumName(emote));
        }
    }
    // Hiding and showing follow each other with no frame between, and the second that runs next
    // gives a late end of the hide time to switch the holder off, which must not happen.
    hud.SetRaccoonUI(false, true);
    hud.SetRaccoonUI(true, true);
    RunFor(1);
    EXPECT_TRUE(hud.raccoonUIHolder->IsActive());
    // The reference to the display is used again after this load, so the display has to outlive
    // the level.
    LoadScene("titlescreen");
    EXPECT_FALSE(hud.raccoonUIHolder->IsActive());
}

TEST_F(HudTest, ThePortraitDucksWhileTheHoleLiesUnderItAndComesBackAfter) {
    NuvGameUI& hud = *RM::gameUI;
    ASSERT_TRUE(RunUntil([&] { return hud.raccoonUIHolder->IsActive() && RM::hole && RM::hole->IsActive(); }));
    // The portrait needs to come to rest first, because its position is recorded as the one it
    // must return to exactly.
    RunFor(1);
    const Vector3 up = hud.raccoonUIHolder->LocalPosition();
    const Vector2 portrait(RM::hudCamera->WorldToScreenPoint(hud.raccoonUIHolder->Position()));
    const auto groundUnder = [](Vector2 screen) {
        const Ray ray = RM::mainCamera->ScreenPointToRay(screen);
        // Solves origin.y + t * direction.y = 0 for the ground at height 0, the top of the lawn.
        // From a height of 12 with a direction.y of -0.6, t is 12 / 0.6 = 20. A level ray would
        // divide by zero, so the camera has to look down at the point.
        return ray.At(-ray.origin.y / ray.direction.y);
    };
    const Vector2 middle(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    // The portrait's spot comes twice, so that ducking is also tested after a return.
    for (const auto& [where, ducked] : {std::pair{portrait, true}, {middle, false}, {portrait, true}}) {
        RM::holeMovement->TeleportTo(groundUnder(where));
        RunFor(0.6f);
        EXPECT_EQ(hud.raccoonUIHolder->LocalPosition().y < 0, ducked) << where.x << ", " << where.y;
        if (!ducked) {
            EXPECT_EQ(hud.raccoonUIHolder->LocalPosition(), up);
        }
    }
}

TEST_F(HudTest, OnlyALockKeepsItHiddenAndTheRingsPictureGoesWithIt) {
    NuvGameUI& hud = *RM::gameUI;
    hud.SetHoleUI(true, true);
    // The unlocked pass shows that a request to hide does not last by itself: two frames later the
    // portrait is in view again. Only the locked pass keeps it away.
    for (const bool locked : {false, true}) {
        hud.SetUIVisible(false);
        hud.SetLockUI(locked);
        RunFrames(2);
        const Vector3 point = RM::hudCamera->WorldToViewportPoint(hud.raccoonUIHolder->Position());
        // Out of view can mean moved past an edge of the picture or pushed beyond the far plane,
        // so both are tested.
        EXPECT_EQ(Rect(0, 0, 1, 1).Contains(point) && point.z < RM::hudCamera->farClip, !locked);
        EXPECT_EQ(hud.renderCam->IsEnabled(), !locked);
    }

    // Shown at once, the ring waits with its camera off, though the display is up.
    hud.SetLockUI(false);
    hud.SetHoleUI(true, false);
    RunFrames(2);
    EXPECT_TRUE(hud.holeUIHolder->IsActive());
    EXPECT_FALSE(hud.renderCam->IsEnabled());
}

TEST_F(HudTest, TheRingFilmsAnObjectAwayFromTheLevelAndGivesItBack) {
    NuvGameUI& hud = *RM::gameUI;
    SceneObject& gnome = World::Find<FallState>()->Owner();
    hud.SetHoleUI(true, true);
    hud.SetNewHoleObject(gnome, true);
    RunFor(1.5f);
    EXPECT_EQ(gnome.Layer(), Globals::holeUILayer);
    // The gnome is placed at height 0, so a height above 900 shows that it was carried off to be
    // filmed clear of the level.
    EXPECT_GT(gnome.Position().y, 900);
    const Vector3 filmed = hud.renderCam->WorldToScreenPoint(gnome.Get<MeshRenderer>()->WorldBounds().center);
    const Vector3 ring = RM::hudCamera->WorldToScreenPoint(hud.holeUIRingHolder->Position());
    // The object and the ring are drawn by different cameras, so their screen points are compared:
    // the picture has to sit within 2 pixels of the ring's centre.
    EXPECT_LT(Distance(Vector2(filmed), Vector2(ring)), 2);
    EXPECT_TRUE(hud.holeUIRingSign->IsActive()) << "something to throw";

    // No frame runs between this call and the checks below it, so the layer, the freeze and the
    // sign must all be put back within the call itself.
    hud.SetNewHoleObject(nullptr, false);
    EXPECT_EQ(gnome.Layer(), 0);
    EXPECT_EQ(gnome.Get<FallState>()->freezeUntilCamera, 0);
    EXPECT_FALSE(hud.holeUIRingSign->IsActive()) << "rolled upside down with nothing to throw";

    // An empty ring shows the hole, or the water in it.
    const Material& backdrop = *hud.renderCam->Owner().Children().front()->Get<Renderer>()->GetMaterial();
    EXPECT_EQ(backdrop.GetFloat("_Water"), 0);
    RM::holeContents->SetWater(true);
    // The backdrop's material follows the water only once frames have run.
    RunFrames(2);
    EXPECT_EQ(backdrop.GetFloat("_Water"), 1);
    hud.SetHoleUI(false, true);
    RunFor(0.5f);
    EXPECT_FALSE(hud.renderCam->IsEnabled());
}

TEST_F(HudTest, TheContentsPanelFilmsAnObjectWhereItIs) {
    HoleContentsUI& panel = *RM::holeContentsUI;
    SceneObject& gnome = World::Find<FallState>()->Owner();
    // The size is set before the object is handed over, and the panel's camera is expected to take
    // it as its orthographic size.
    gnome.Get<FallState>()->overrideHoleUISize = 3;
    panel.SetShowing(true);
    panel.SetNewHoleObject(gnome, true);
    RunFrames(2);
    EXPECT_EQ(panel.renderCam->orthographicSize, 3);
    EXPECT_TRUE(panel.renderCam->Sees(gnome.Get<MeshRenderer>()->WorldBounds()));
    // Unlike the ring, which lifts its object above 900, the panel must leave the gnome on the
    // ground.
    EXPECT_LT(gnome.Position().y, 1);
    panel.SetShowing(false);
    RunFor(0.6f);
    EXPECT_FALSE(panel.holder->IsActive());
}

TEST_F(HudTest, TheSwapButtonRisesAndTurnsOverWhenPressed) {
    HUDCameraSwapButton& swap = *RM::hudCameraSwap;
    // Viewport height is 0 at the bottom edge, so a negative value means the button waits below
    // the picture.
    const auto height = [&] { return RM::hudCamera->WorldToViewportPoint(swap.button->Position()).y; };
    EXPECT_LT(height(), 0);
    swap.SetState(true, RM::mainCamera);
    RunFor(0.5f);
    EXPECT_GT(height(), 0);
    Press("Swap");
    RunFor(1);
    EXPECT_NEAR(swap.button->EulerAngles().y, 180, 1);
}

TEST_F(HudTest, AHealthBarFillsLagsByOneChangeAtMostAndShakesOnlyOnALoss) {
    NuvStatusBars& bar = *RM::nuvStatusBars->GetBar(NuvStatusBarsManager::Type::BossHP);
    bar.SetBossFightBar(true, true, false);
    RunFor(4);
    EXPECT_EQ(PropertyOf("Boss/Holder/Bar/Fill", "_Cutoff"), 1);

    bar.ChangeBossFightBarAmount(0.75f, 1, 1);
    bar.ChangeBossFightBarAmount(0.5f, 0, 1);
    // No frame has run since either call. The second change makes the bar finish the first at
    // once, so it reads 0.75 rather than the old 1 or the new 0.5, and is never more than one
    // change behind.
    EXPECT_EQ(bar.GetBossFightBarAmount(), 0.75f);
    RunFrames(1);
    // The shake moves the holder off its local origin, so its distance from there tells a loss
    // from a gain. The 3 seconds that follow let the shake die down before the gain is measured.
    EXPECT_GT(Length(bar.bossFightBarHolder->LocalPosition()), 0.1f);
    RunFor(3);
    EXPECT_EQ(bar.GetBossFightBarAmount(), 0.5f);
    bar.ChangeBossFightBarAmount(1, 0, 1);
    RunFrames(1);
    EXPECT_LT(Length(bar.bossFightBarHolder->LocalPosition()), 0.01f);

    bar.SetBossFightBar(false, true, false);
    RunFor(0.6f);
    EXPECT_FALSE(bar.bossFightBarHolder->IsActive());
}

TEST_F(HudTest, ACutsceneHidesItOnAScreenOfAnyShapeUnlessItAsksNotTo) {
    GameCutscene& cutscene = World::Create("Cutscene").Add<GameCutscene>();
    // A single shot of 60 seconds keeps the cutscene from ending by itself while the checks run.
    cutscene.shots.emplace_back().holdTime = 60;
    const SceneObject& panels = *RM::gameUI->uiHolder;
    // Recorded once, before any resize, so the checks also require that a new screen shape leaves
    // the panels' resting place alone.
    const Vector3 place = panels.LocalPosition();
    for (const int width : {1280, 960}) {
        Input::Send(InputEvent::Resize(width, 720));
        RunFrames(3);
        for (const bool hides : {true, false}) {
            cutscene.hideGameUI = hides;
            cutscene.OnPlay();
            RunFrames(2);
            // 1280 by 720 is wide enough for the letterbox bars and 960 by 720 is not, yet the
            // panels must hide on both.
            EXPECT_EQ(RM::nuvDialogSystem->GetCurrentDialogBox()->GetLetterboxShowing(), width == 1280);
            EXPECT_EQ(panels.LocalPosition() != place, hides) << width;
            cutscene.OnStop();
            RunFrames(2);
            EXPECT_EQ(panels.LocalPosition(), place);
        }
    }
}

TEST_F(HudTest, TheBossBarSinksBelowACutscenesBarsAndRisesAgainAfterIt) {
    NuvStatusBars& bar = *RM::nuvStatusBars->GetBar(NuvStatusBarsManager::Type::BossHP);
    bar.SetBossFightBar(true, false, false);
    GameCutscene& cutscene = World::Create("Cutscene").Add<GameCutscene>();
    cutscene.shots.emplace_back().holdTime = 60;
    const NuvDialogBox& box = *RM::nuvDialogSystem->GetCurrentDialogBox();
    // Read with no frame run since the bar was shown, so the bar must already stand in its final
    // place.
    const float rest = bar.bossFightBarHolder->LocalPosition().y;
    // A narrow screen's picture has bars of its own, which the interface is drawn over: there it stays.
    for (const auto& [width, sinks] : {std::pair{1280, true}, {960, false}}) {
        Input::Send(InputEvent::Resize(width, 720));
        RunFrames(3);
        cutscene.OnPlay();
        RunFor(1);
        ASSERT_EQ(box.GetLetterboxShowing(), sinks) << width;
        EXPECT_EQ(bar.bossFightBarHolder->LocalPosition().y < rest - 0.5f, sinks) << width;
        if (sinks) {
            const float barBottom = box.letterboxTop->Get<Renderer>()->WorldBounds().Min().y;
            // Sinking by more than 0.5 is not enough: the top of the boss's name has to clear the
            // lower edge of the top bar.
            EXPECT_LT(bar.bossNameText->WorldBounds().Max().y, barBottom);
        }
        cutscene.OnStop();
        RunFor(1);
        EXPECT_NEAR(bar.bossFightBarHolder->LocalPosition().y, rest, 0.01f) << width;
    }
}

TEST_F(HudTest, TheOverlaysCoverThePictureAndNotTheBarsBesideIt) {
    using enum NuvOverlayManager::OverlayType;
    NuvOverlayManager& overlays = *RM::nuvOverlayManager;
    for (const auto type : {ActionLines, ActionLinesVertical, Alarm, Sunset, DroneCam})
        overlays.SetOverlayProperty(type, 1);
    for (const int width : {960, 1280, 1680}) {
        Input::Send(InputEvent::Resize(width, 720));
        RunFrames(3);
        const Rect picture = RM::mainCamera->viewport;
        // Only the 960 width leaves the picture shorter than the screen, with bars above and below
        // it. The two wider screens are filled to their full height.
        ASSERT_EQ(picture.height < 1, width == 960);
        for (const GameOverlay& overlay : overlays.overlays) {
            // The list may hold overlays that were not switched on above, and those have no place
            // to check.
            if (!overlay.r->Owner().IsActive())
                continue;
            SCOPED_TRACE(fmt::format("{} at {} wide", EnumName(overlay.type), width));
            const Bounds bounds = overlay.r->WorldBounds();
            const Vector3 low = RM::hudCamera->WorldToViewportPoint(bounds.Min());
            const Vector3 high = RM::hudCamera->WorldToViewportPoint(bounds.Max());
            EXPECT_NEAR(low.x, 0, 0.001f);
            EXPECT_NEAR(high.x, 1, 0.001f);
            // An overlay spans the full width but only the picture's height. The tolerance of
            // 0.001 is 0.72 of a pixel on a height of 720.
            EXPECT_NEAR(low.y, picture.y, 0.001f);
            EXPECT_NEAR(high.y, picture.y + picture.height, 0.001f);
        }
    }
}

} // namespace
