#pragma once

#include "platform/scene/Component.h"

/// The pause menu, and the owner of the pause.
class NuvOptionsMenu final : public Component {
public:
    enum class State { Closed, Profile, Options, Inventory };

    bool GetIsPaused() const { return _isPaused; }
    /// Opens the menu and stops time, or closes it and lets time run.
    void PauseGame();
    void SetState(State newState, bool force);
    void SetVersionText(bool on);

    void OnPressEncyclopediaButton();
    void OnPressCloseEncyclopediaButton();
    void OnPressDeleteSaveConfirmButton();
    void OnPressToggleDebugMenu();

private:
    bool _isPaused = false;
};
