#pragma once

#include "platform/scene/Component.h"

#include <functional>

enum class HapticType { SelectionChange, ImpactLight, ImpactMedium, ImpactHeavy, Success, Warning, Failure, None };

/// The moments of the game that can be felt. Each is the same short pulse, given only while the player has rumble on,
/// and at most once in `hapticReloadTime`.
class NuvRumbleManager final : public Component {
public:
    using Action = std::function<void()>;

    float hapticReloadTime = 0.1f; ///< Scaled seconds.

    void CallHapticFeedback();

    void Rumble_AddToHole() { CallHapticFeedback(); }
    void Rumble_OpenHole() { CallHapticFeedback(); }
    void Rumble_EnterResultsScreen() { CallHapticFeedback(); }
    void Rumble_ImpactSmall() { CallHapticFeedback(); }
    void Rumble_Impact() { CallHapticFeedback(); }
    void Rumble_ImpactHuge() { CallHapticFeedback(); }
    void Rumble_Catapult() { CallHapticFeedback(); }
    void Rumble_CatapultFail() { CallHapticFeedback(); }
    void Rumble_Phone() { CallHapticFeedback(); }
    void Rumble_PhoneSoft() { CallHapticFeedback(); }
    void Rumble_Megaphone() { CallHapticFeedback(); }
    void Rumble_RocketLight() { CallHapticFeedback(); }
    void Rumble_RocketExplode() { CallHapticFeedback(); }
    void Rumble_QuadcopterBreak() { CallHapticFeedback(); }
    void RumbleStart(float /*intensity*/, float /*duration*/, const Action& /*onComplete*/ = {}) {
        CallHapticFeedback();
    }
    void RumbleStartPriority(float /*intensity*/, float /*duration*/ = 0) { CallHapticFeedback(); }

    // Moments in menus, for devices with finer haptics than a pulse. None is supported, so these are not felt.

    void Haptic_ButtonDown() {}
    void Haptic_ButtonUp() {}
    void Haptic_Success() {}
    void Haptic_Failure() {}
    void Haptic_PopupStart() {}
    void Haptic_PopupYes() {}
    void Haptic_PopupNo() {}

    void HapticTrigger(HapticType type, bool convertToRumble);
    void HapticToRumble(HapticType type);

    // Lasting vibration of the gamepad.

    void RumbleStart(float intensity);
    void RumbleStop();
    void RumbleStopPriority() { RumbleStop(); }
    /// Ends early in a pause, or when the game loses focus.
    Routine RumbleRoutine(float intensity, float duration, Action onComplete);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPanels() override;

    float hapticTime = 0.1f; ///< Left until the next pulse is allowed.
    bool _isRumbling = false;
    bool _showRumbleDebug = false;
};
