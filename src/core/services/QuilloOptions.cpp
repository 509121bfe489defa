/*
 * Keeps one object alive across scenes to poll for gamepads and restore a phone's resolution. A
 * routine started at creation refreshes both controller fields every two seconds, so they hold
 * their defaults until the first check.
 */
#include "core/services/QuilloOptions.h"

#include "core/services/ApplicationUtil.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(QuilloOptions);

namespace {

constexpr float GAMEPAD_CHECK_INTERVAL = 2; ///< Seconds.

/// Some phones report their fingerprint reader as a joystick.
bool IsRealGamepad(const Gamepad& gamepad) {
    return !gamepad.Name().empty() && gamepad.Name().find("uinput-fpc") == std::string::npos;
}

} // namespace

void QuilloOptions::OnCreate() {
    if (!instance)
        instance = this;
    Owner().KeepAcrossScenes();
    // The resolution is captured once, at creation, so later changes to it do not affect what is
    // restored.
    Input::FocusChanged().Subscribe(*this, [native = Screen::CurrentResolution()](bool focused) {
        if (focused && ApplicationUtil::IsMobile())
            Screen::SetResolution(native.width, native.height, true);
    });
    StartRoutine(GamepadCheckRoutine());
}

Routine QuilloOptions::GamepadCheckRoutine() {
    while (true) {
        co_await RealSeconds(GAMEPAD_CHECK_INTERVAL);
        Xbox_One_Controller = GetControllerType();
        gamepadEnable = std::ranges::any_of(Input::Gamepads(), IsRealGamepad);
    }
}

// The first pad whose name has 19 or 33 characters decides, and pads with other lengths are passed
// over. With no match the answer is true, even with no pad connected, so it says nothing about
// whether there is one.
bool QuilloOptions::GetControllerType() {
    constexpr std::size_t PS4_NAME_LENGTH = 19, XBOX_ONE_NAME_LENGTH = 33;
    for (const Gamepad& gamepad : Input::Gamepads()) {
        const std::size_t length = gamepad.Name().size();
        if (length == PS4_NAME_LENGTH || length == XBOX_ONE_NAME_LENGTH)
            return length == XBOX_ONE_NAME_LENGTH;
    }
    return true;
}
