#pragma once

#include "platform/input/Controls.h"
#include "platform/scene/Component.h"

/// The developer menu and keys, and festival mode's idle reset. All of it is inert while `Globals::shipping` is set.
class DebugControls final : public Component {
public:
    bool showDebugTxt = true;        ///< Draw the menu in debug mode.
    float oneButtonDebugTime = 1.5f; ///< Seconds that a corner of the screen must be held.

    /// Debug mode, outside a shipping build: developer tools may act.
    static bool IsOn();
    /// Whether a developer's key went down this frame. Only ever true in debug mode.
    static bool Key(KeyCode key);
    static bool KeyHeld(KeyCode key);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPanels() override;

    void CheckForIdle();
    void CheckCorners();
    bool ChargeCorner(bool inCorner, float& timer) const;
    void UpdateFastForward();

    void DrawMenu();
    void DrawLevelTools();
    void DrawRecordTools();
    void DrawFestivalTools();
    void DrawProgressTools();
    void UpdateLevelSelect();

    Vector2 lastMousePosition{};
    float idleTimer = 0;
    float oneButtonDebugTimer = 0, hardResetDebugTimer = 0;
    bool levelSelectOn = false;
    bool lastFF = false;
    std::string achievementID;
};
