/*
 * Fires level events one after another from buttons in a single level and checks that each one
 * reaches the object it is meant to change. A table pairs each event string with a probe of the
 * world and the value the probe must turn to. The table is used twice: first to write one button
 * per row into the level text, then to press the buttons in the same order. Later rows start from
 * the state that earlier rows leave, so the order of the rows matters.
 */
#include "core/buttons/Button.h"
#include "dialogue/NuvDialogSystem.h"
#include "hole/launch/AbilitiesManager.h"
#include "interface/hud/NuvGameUI.h"
#include "interface/windows/NuvTutorialScreen.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/render/effects/ColorOverlay.h"
#include "presentation/camera/CameraManager.h"
#include "support/LevelTest.h"

namespace {

using LevelEventsTest = LevelTest;

TEST_F(LevelEventsTest, AScenesEventsReachEverySingletonThroughTheLevel) {
    const auto launches = [] { return RM::abilitiesManager->launchUnlocked; };
    const auto wallIsSolid = [] { return Named<Collider>("Wall").IsEnabled(); };
    const auto subtitleShows = [] { return RM::nuvTutorialScreen->tutPopup->IsActive(); };
    // Judged by the distance of the holder from its parent's origin, not by an active flag: 100
    // units or more count as hidden.
    const auto hudShows = [] { return Length(RM::gameUI->uiHolder->LocalPosition()) < 100; };
    // The inner lambda copies the pointer, since a reference to the parameter would dangle once
    // this call returns.
    const auto plays = [](const char* cue) { return [cue] { return Audio::IsPlaying(cue); }; };

    // In order: each event turns its sign from one way to the other.
    const struct {
        const char* events;
        std::function<bool()> sign;
        bool becomes = true;
    } steps[] = {
        {"Mood.Do", plays("amb_night")},
        {"Level.ForceSetAmbience(cave)", plays("amb_cave")},
        {"Level.ForceStartMusic", plays("mus_amble")},
        {"Level.ForceStopMusic", plays("mus_amble"), false},
        {"Level.ForcePlaySound(Drag Loop)", plays("Drag Loop")},
        {"Level.ForceStopSound(Drag Loop)", plays("Drag Loop"), false},
        {"Level.ForceCameraFlash(1)", [] { return ColorOverlay::Current().a > 0.5f; }},
        {"Level.ForceCameraShake(5)", [] { return Length(RM::camera->LocalPosition()) > 0.01f; }},
        {"Level.ForceSetCameraCollision(false)", wallIsSolid, false},
        {"Level.ForceCameraIndex(1)", [&] { return RM::cameraManager->GetIndex() == 1 && !wallIsSolid(); }},
        {"Level.ForceSetCameraCollisionAndUnlock(true)", wallIsSolid},
        {"Level.ForceLockLauncher(true), Level.ForceSetLauncher(true)", launches},
        {"Level.ForceSetLauncher(false)", launches, false},
        {"Level.ForceSetWater(true)", [] { return RM::holeContents->GetWater(); }},
        {"Level.SetHoleMovement(false)", [] { return RM::holeMovement->GetDisableMovement(); }},
        {"Level.SetAudioSubtitle(Menus/OKAY)", subtitleShows},
        {"Level.StopSubtitle", subtitleShows, false},
        {"Level.LockGameUI(true), Level.SetGameUIVisible(false)", hudShows, false},
        {"Level.LockGameUI(false)", hudShows},
        {"Level.ForcePlayDialog(opening)", [] { return RM::nuvDialogSystem->GetIsDialogSystemRunning(); }},
    };

    std::string objects = R"(
- {name: Mood, LevelSettingsModifier: {setAmbientTrack: true, ambient: night, setMusicTrack: true, music: amble}}
- {name: Wall, at: [0, 0, 30], BoxCollider: {}, SetCollisionOnCameraMove: {cameras: &on [true, true], camerasForSetActive: *on}}
)";
    // A row's offset in the array names its button, so Mood.Do sits on Step0, and the loop below
    // finds it again by the same subtraction.
    for (const auto& step : steps)
        objects +=
            fmt::format("- {{name: Step{}, ButtonTriggerEvent: {{onTouch: [{}]}}}}\n", &step - steps, step.events);
    LoadLevel(objects);

    for (const auto& step : steps) {
        SCOPED_TRACE(step.events);
        // The probe must still read the other way before the press; otherwise a row could pass on
        // what an earlier row left behind.
        EXPECT_NE(step.sign(), step.becomes);
        Named<Button>(fmt::format("Step{}", &step - steps)).Do();
        EXPECT_TRUE(RunUntil([&] { return step.sign() == step.becomes; }, 3));
    }
}

} // namespace
