/*
 * Gives short haptic pulses and lasting gamepad vibration. Pulses pass through CallHapticFeedback,
 * which closes a gate, _isRumbling, that OnUpdate opens again after a delay. Vibration starts in
 * RumbleStart and lasts until RumbleStop; both work on the same flag, so a starting vibration also
 * holds back pulses.
 */
#include "core/services/NuvRumbleManager.h"

#include "core/Globals.h"
#include "core/RM.h"
#include "core/save/DataManager.h"
#include "hole/input/HolePositionRaycast.h"
#include "platform/input/Input.h"
#include "platform/panels/Panel.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Haptics.h"

REGISTER_COMPONENT(NuvRumbleManager, FIELDS(hapticReloadTime),
                   OPERATIONS(CallHapticFeedback, Rumble_EnterResultsScreen));

void NuvRumbleManager::OnStart() {
    RM::nuvRumbleManager = this;
    // Input::Rumble is given no duration, so without these subscriptions a vibration could run on
    // into the next scene or while the game is in the background.
    Scenes::Loaded().Subscribe(*this, [this](const std::string&, LoadMode) { RumbleStop(); });
    Input::FocusChanged().Subscribe(*this, [this](bool focused) {
        if (!focused)
            RumbleStop();
    });
    Input::Suspended().Subscribe(*this, [this](bool suspended) {
        if (suspended)
            RumbleStop();
    });
}

// Counts down only while the gate is closed. With 0.1 to go and frames of 0.04, the third frame
// reaches -0.02, puts 0.1 back for the next pulse and opens the gate.
void NuvRumbleManager::OnUpdate() {
    if (!_isRumbling)
        return;
    hapticTime -= Time::Delta();
    if (hapticTime < 0) {
        hapticTime = hapticReloadTime;
        Log::Detail("OPTIMIZINH");
        _isRumbling = false;
    }
}

// A request that meets a closed gate is dropped, not kept for later.
void NuvRumbleManager::CallHapticFeedback() {
    if (!DataManager::GetDeviceRumble() || _isRumbling)
        return;
    _isRumbling = true;
    Haptics::Service().Pulse();
}

void NuvRumbleManager::HapticTrigger(HapticType type, bool convertToRumble) {
    if (convertToRumble)
        HapticToRumble(type);
}

// Depends on the order of the enum: None must stay last, as a kind placed after it would give no
// pulse.
void NuvRumbleManager::HapticToRumble(HapticType type) {
    if (type >= HapticType::SelectionChange && type < HapticType::None)
        CallHapticFeedback();
}

void NuvRumbleManager::RumbleStart(float intensity) {
    if (RM::raycast->GetScheme() != ControlScheme::Gamepad && !Globals::debugMode)
        return;
    _isRumbling = true;
    Input::Rumble(intensity);
}

void NuvRumbleManager::RumbleStop() {
    _isRumbling = false;
    Input::StopRumble();
}

// Measures unscaled time, so slow motion does not stretch the vibration. onComplete also runs
// after an early end, and it runs before RumbleStop, so a vibration it starts is stopped at once.
Routine NuvRumbleManager::RumbleRoutine(float intensity, float duration, Action onComplete) {
    constexpr float PAUSED_TIME_SCALE = 0.01f;
    RumbleStart(intensity);
    for (float elapsed = 0; elapsed <= duration && Time::Scale() > PAUSED_TIME_SCALE && Input::HasFocus();) {
        elapsed += Time::UnscaledDelta();
        co_await NextFrame();
    }
    if (onComplete)
        onComplete();
    RumbleStop();
}

void NuvRumbleManager::OnPanels() {
    if (!Globals::debugMode)
        return;
    // To the right of the developer menu and its level list.
    const Panel::Scope area = Panel::Area({390, 10, 250, 2000});
    Panel::Toggle("Show Rumble Debug", _showRumbleDebug);
    if (!_showRumbleDebug)
        return;

    if (Panel::Button("Rumble Start"))
        RumbleStart(1);
    if (Panel::Button("Rumble Stop"))
        RumbleStop();
    for (const char* pulse :
         {"Add To Hole", "Open Hole", "Impact Small", "Impact Medium", "Impact Large", "Start Priority Rumble"})
        if (Panel::Button(pulse))
            CallHapticFeedback();
    if (Panel::Button("Stop Priority Rumble"))
        RumbleStopPriority();
}
