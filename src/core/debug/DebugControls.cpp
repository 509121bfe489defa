/*
 * Each update polls the developer keys, the idle clock and the screen corners, and each panel pass
 * draws the menu. The two sides meet in the `Globals` flags: the back quote key or a held corner
 * turns `debugMode` on, and the menu, fast-forward and the static key queries act only while it is
 * set. The corners and the idle reset hang on `festivalMode` instead, so they also work with debug
 * mode off.
 */
#include "core/debug/DebugControls.h"

#include "core/Globals.h"
#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/flow/SceneManager.h"
#include "core/input/FGBindings.h"
#include "core/level/Game.h"
#include "core/level/LevelSettings.h"
#include "core/save/DataManager.h"
#include "core/services/NuvAchievements.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/box/NuvDialogBox.h"
#include "dialogue/phone/TextingManager.h"
#include "hole/HoleScale.h"
#include "interface/hub/NuvUndergroundManager.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/panels/Panel.h"
#include "platform/render/Screen.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(DebugControls, FIELDS(showDebugTxt, oneButtonDebugTime));

namespace {

constexpr float FAST_FORWARD_SCALE = 5;
constexpr float CORNER_SIZE = 20; ///< Pixels, as are the next three.
constexpr float MENU_WIDTH = 180, LEVEL_LIST_WIDTH = 200, LEVEL_BUTTON_HEIGHT = 60;

// The shared gate of the developer tools. The shipping flag wins, even if something else has set
// `debugMode`.
bool AreDeveloperKeysOn() {
    return Globals::debugMode && !Globals::shipping;
}

bool IsPaused() {
    return RM::pauseMenu && RM::pauseMenu->GetIsPaused();
}

// Calls `PauseGame` only when the game is already paused, so in a running game, or without a pause
// menu, this does nothing.
void LeavePause() {
    if (IsPaused())
        RM::pauseMenu->PauseGame();
}

float ScreenHeight() {
    return static_cast<float>(Screen::Height());
}

// The height follows the screen: 0.75 * 0.09 is 0.0675, so a screen 1080 pixels high gives a
// button of about 73.
bool MenuButton(std::string_view caption) {
    constexpr float SHARE_OF_SCREEN = 0.75f * 0.09f;
    return Panel::Button(caption, SHARE_OF_SCREEN * ScreenHeight());
}

// The caption names what a press will do, not the present state: while `disabled` is true it reads
// "Enable Cursor", and the press sets the flag to false.
void SwitchButton(std::string_view what, bool& disabled) {
    if (Panel::Button(fmt::format("{} {}", disabled ? "Enable" : "Disable", what)))
        disabled = !disabled;
}

// Takes a position in the delivery list. Dialogue and pause are ended before the scene changes,
// and the delivery is made current before its scene is queued and played. Clearing `debugMode` at
// the end also closes the menu, which would otherwise stay over the new level.
void JumpToDelivery(int index) {
    if (RM::nuvDialogSystem) {
        RM::nuvDialogSystem->StopBlock();
        if (const Ref<NuvDialogBox> box = RM::nuvDialogSystem->GetCurrentDialogBox())
            box->HideDialogBox();
    }
    LeavePause();
    RM::calendar->ResetAnim(true);
    DataManager::SetCurrentDelivery(index);
    RM::sceneManager->OnQueueLevel(DataManager::GetDeliveryData(index)->scene);
    RM::sceneManager->OnPlayQueuedLevel();
    Globals::debugMode = false;
}

} // namespace

bool DebugControls::IsOn() {
    return AreDeveloperKeysOn();
}

bool DebugControls::Key(KeyCode key) {
    return AreDeveloperKeysOn() && Input::Key(key).WasPressed();
}

bool DebugControls::KeyHeld(KeyCode key) {
    return AreDeveloperKeysOn() && Input::Key(key).IsPressed();
}

// Starts from the pointer's real position, so that the first idle check does not take its distance
// from zero for a movement.
void DebugControls::OnCreate() {
    lastMousePosition = Input::PointerPosition();
}

void DebugControls::OnUpdate() {
    if (Globals::shipping)
        return;
    // Asks `Input` directly. `Key` answers false until debug mode is on, so it could never be what
    // switches the mode on.
    if (Input::Key(KeyCode::BackQuote).WasPressed()) {
        Globals::debugMode = !Globals::debugMode;
        Audio::Play("Tick");
    }
    if (RM::holeScale && Key(KeyCode::UpArrow))
        RM::holeScale->ChangeScale(HoleScale::ScaleAction::up, 1);
    if (RM::holeScale && Key(KeyCode::DownArrow))
        RM::holeScale->ChangeScale(HoleScale::ScaleAction::down, 1);
    if (Globals::festivalMode) {
        CheckForIdle();
        CheckCorners();
    }
    UpdateFastForward();
}

void DebugControls::UpdateFastForward() {
    // `KeyHeld` also turns false when debug mode goes off, so leaving the mode with the key still
    // down ends fast-forward like a release does.
    const bool held = KeyHeld(KeyCode::Z);
    if (held && !Audio::IsPlaying("Fast Forward"))
        Audio::Play("Fast Forward");
    else if (!held && !IsPaused() && Audio::IsPlaying("Fast Forward"))
        Audio::Stop("Fast Forward");
    // `std::exchange` stores the new state and returns the old one, so the scale is written only
    // when the state changes. A scale set by other code in between is not overwritten on every
    // update.
    if (std::exchange(lastFF, held) != held)
        Time::SetScale(held ? FAST_FORWARD_SCALE : 1);
}

void DebugControls::CheckForIdle() {
    const Vector2 pointer = Input::PointerPosition();
    const FGPlayerActions& actions = *RM::bindings->playerActions;
    const bool active = pointer != lastMousePosition || actions.Move.HasChanged() || actions.Interact.HasChanged();
    lastMousePosition = pointer;

    idleTimer = active ? 0 : idleTimer + Time::Delta();
    // The menu's "Off" sets the limit to `INFINITE`, which the timer cannot reach, so no separate
    // switch is needed.
    if (idleTimer >= Globals::idleTimeBeforeReset) {
        Log::Info("You've been idle for {} seconds, resetting you", idleTimer);
        RM::sceneManager->OnResetGame();
        // Without this the limit would still be exceeded on the next idle update, and the reset
        // would be requested again.
        idleTimer = 0;
    }
}

void DebugControls::CheckCorners() {
    const Vector3 pointer = Input::PointerPosition();
    // Pointer heights count upwards here: on a screen 1080 pixels high, the top zone is everything
    // above 1060.
    const bool top = pointer.y > ScreenHeight() - CORNER_SIZE;
    const bool left = pointer.x < CORNER_SIZE;
    const bool right = pointer.x > static_cast<float>(Screen::Width()) - CORNER_SIZE;

    // Once debug mode is on, the condition fails and the timer is held at zero, so this corner can
    // turn the mode on but not off.
    if (ChargeCorner(top && left && !Globals::debugMode, oneButtonDebugTimer))
        Globals::debugMode = true;
    if (ChargeCorner(top && right, hardResetDebugTimer)) {
        LeavePause(); // The pause button reaches into this corner, so the same press may have pressed it.
        RM::sceneManager->OnResetGame();
    }
}

// Counts how long one corner is held, in the timer the caller passes, and returns true on the
// update that completes the hold. Lifting or leaving the corner starts the count again from zero.
// Completing it does too, so with a limit of 1.5 a press that stays down charges afresh and can
// complete again 1.5 seconds later.
bool DebugControls::ChargeCorner(bool inCorner, float& timer) const {
    constexpr float POP_VOLUME = 0.65f;
    const ButtonState& touch = Input::Button("Touch1");
    if (!inCorner || !touch.IsPressed()) {
        timer = 0;
        return false;
    }
    if (touch.WasPressed())
        Audio::Play("Pop", POP_VOLUME);
    Log::Info("Charging");
    if (!Audio::IsPlaying("Hiss"))
        Audio::Play("Hiss");

    // Unscaled, so that the hold takes the same real time whatever the time scale is,
    // fast-forward's 5 included.
    timer += Time::UnscaledDelta();
    if (timer < oneButtonDebugTime)
        return false;
    timer = 0;
    Audio::Play("Chicken");
    return true;
}

void DebugControls::OnPanels() {
    if (AreDeveloperKeysOn() && showDebugTxt) {
        if (levelSelectOn)
            UpdateLevelSelect();
        DrawMenu();
    }
    // Stands outside the menu's condition, so the mark still appears when `showDebugTxt` is off.
    // It follows the state stored by the last update rather than reading the key again.
    if (lastFF)
        Panel::LabelAt({10, ScreenHeight() - 40, 100, 40}, ">>");
}

void DebugControls::DrawMenu() {
    // The scope lives until the function returns, so the tool groups called below are laid out in
    // this same column.
    const Panel::Scope area = Panel::Area({0, 0, MENU_WIDTH, ScreenHeight()});
    Panel::Label("Debug Mode");
    if (MenuButton("Close Debug Menu"))
        Globals::debugMode = false;
    if (MenuButton("Delete Save Data")) {
        RM::pauseMenu->OnPressDeleteSaveConfirmButton();
        LeavePause();
    }
    DrawLevelTools();
    DrawRecordTools();
    DrawFestivalTools();
    if (RM::textingManager && RM::textingManager->GetIsOpen() && MenuButton("**** Skip Texting Convo"))
        RM::textingManager->OnPressedCloseButton();
    DrawProgressTools();
}

void DebugControls::DrawLevelTools() {
    if (MenuButton(levelSelectOn ? "--------->" : "Level Select"))
        levelSelectOn = !levelSelectOn;
    // `MenuButton` draws the button as it is evaluated, so the tests must come before it: when one
    // fails, the button does not appear at all. A scene with a `NuvUndergroundManager` gets no
    // skip button.
    if (RM::levelSettings && !World::Find<NuvUndergroundManager>() && MenuButton("Skip Level"))
        RM::sceneManager->OnLevelComplete(true);
    if (RM::game && MenuButton("Restart Level")) {
        RM::sceneManager->CleanupCameraLabels();
        RM::game->ResetGame();
        Globals::debugMode = false;
    }
}

void DebugControls::DrawRecordTools() {
    constexpr int RECORDING_SAMPLES = 8;
    if (Globals::recordMode) {
        if (Panel::Button("Record Mode Off"))
            Globals::recordMode = false;
        SwitchButton("Cursor", Globals::disableCursor);
        SwitchButton("Game UI", Globals::disableGameUI);
        SwitchButton("Tracking", Globals::disableBoundsCamTracking);
    } else if (Panel::Button("Record Mode On")) {
        Globals::recordMode = true;
        RM::gameUI->SetRaccoonUI(false, false);
        RM::pauseMenu->SetVersionText(false);
        Screen::SetAntiAliasing(RECORDING_SAMPLES);
    }
}

void DebugControls::DrawFestivalTools() {
    // In the captions one mark stands for seconds and two for minutes: 45' is 45 seconds, and 5''
    // is 300.
    constexpr std::pair<const char*, float> IDLE_LIMITS[] = {
        {"45'", 45}, {"1''", 60}, {"2''", 120}, {"5''", 300}, {"Off", INFINITE}};

    if (MenuButton(Globals::festivalMode ? "Disable Festival Mode" : "Enable Festival Mode"))
        Globals::festivalMode = !Globals::festivalMode;
    if (!Globals::festivalMode)
        return;
    Panel::Label(fmt::format("Idle Timer: {} / {}", RoundToInt(idleTimer), Globals::idleTimeBeforeReset));
    const Panel::Scope row = Panel::Row(static_cast<int>(std::size(IDLE_LIMITS)));
    for (const auto& [caption, seconds] : IDLE_LIMITS)
        if (Panel::Button(caption))
            Globals::idleTimeBeforeReset = seconds;
}

void DebugControls::DrawProgressTools() {
    if (Panel::Button("Clear Achievements"))
        NuvAchievements::ClearAllAchievements();
    Panel::TextField(achievementID);
    // The button comes first in the condition so that it is drawn even while the text field is
    // empty; a press is then ignored.
    if (Panel::Button("Update Achievement") && !achievementID.empty())
        NuvAchievements::UpdateAchievement(achievementID);
    if (Panel::Button("Set Game Complete"))
        DataManager::SetGameComplete(1);
    if (Panel::Button("Set Game Incomplete"))
        DataManager::SetGameComplete(0);
}

void DebugControls::UpdateLevelSelect() {
    const Panel::Scope area = Panel::Area({MENU_WIDTH, 0, LEVEL_LIST_WIDTH, ScreenHeight()});
    // Counts along with the loop, since `JumpToDelivery` wants the position in this list.
    int index = 0;
    for (const Ref<NuvDelivery> delivery : DataManager::GetDeliveryList()) {
        if (Panel::Button(fmt::format("{}. {}", index, delivery->customerLocation), LEVEL_BUTTON_HEIGHT))
            JumpToDelivery(index);
        ++index;
    }
}
