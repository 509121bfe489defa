/*
 * Lends out the installed service, or a gamepad rumble while there is none, so callers need no
 * null check. Installing destroys the previous service, so fetch it through Service each time
 * instead of keeping the reference.
 */
#include "platform/system/Haptics.h"

#include "platform/base/PerRun.h"
#include "platform/input/Input.h"

namespace {

class GamepadHaptics final : public Haptics {
    void Pulse() override {
        constexpr float INTENSITY = 0.45f, SECONDS = 0.08f;
        // A gamepad left lying on the desk stays still.
        if (Input::LastDevice() == InputDevice::Gamepad)
            Input::Rumble(INTENSITY, SECONDS);
    }
};

} // namespace

Haptics& Haptics::Service() {
    const auto& installed = PerRun<std::unique_ptr<Haptics>>();
    return installed ? *installed : PerRun<GamepadHaptics>();
}

void Haptics::Install(std::unique_ptr<Haptics> service) {
    PerRun<std::unique_ptr<Haptics>>() = std::move(service);
}
