#pragma once

#include "platform/input/Controls.h"
#include "support/WorldTest.h"

/// A test of the real "hud" scene, worked by the events that a device sends. The story is four short deliveries, all
/// played in the scene "test_green". Their ledger reads: mug, duck, boot; cone, gnome; the mug again; the store's
/// goods.
class InterfaceTest : public WorldTest {
protected:
    InterfaceTest();

    /// Loads the scene, and waits until it has faded in.
    void Enter(const std::string& scene);
    /// Starts a new run from the same save, at the title.
    void Relaunch();
    /// Waits for that scene, and for its fade in.
    [[nodiscard]] bool Reaches(std::string_view scene);

    /// Points at the named object with `device`, presses, lets go, and waits for the screen to settle.
    void Press(std::string_view name);
    void PressKey(KeyCode key);
    void PressPad(GamepadControl control);

    /// Installs an achievement service for this run. The list it returns grows with every unlock.
    static const std::vector<std::string>& RecordUnlocks();

    static std::string TextOf(std::string_view name);
    static float PropertyOf(std::string_view name, const char* property);

    InputDevice device = InputDevice::Mouse;

private:
    static void AddStory();
};
