/*
 * Polls the two arrow actions and times a held one, so that a list can be stepped by one integer a
 * frame.
 */
#include "interface/widgets/ArrowRepeat.h"

#include "core/RM.h"
#include "core/input/FGBindings.h"

namespace {

constexpr float INITIAL_DELAY = 0.1f; ///< Unscaled seconds.
constexpr float REPEAT_INTERVAL = 0.15f;

} // namespace

int ArrowRepeat::Update() {
    const PlayerAction& left = RM::bindings->playerActions->ArrowLeft;
    const PlayerAction& right = RM::bindings->playerActions->ArrowRight;
    if (left.WasPressed() || right.WasPressed()) {
        Reset();
        return left.WasPressed() ? -1 : 1;
    }
    if (!left.IsPressed() && !right.IsPressed())
        return 0;

    _arrowHoldNavTimer += Time::UnscaledDelta();
    if (_arrowHoldNavTimer <= (_arrowHoldPastInitialDelay ? REPEAT_INTERVAL : INITIAL_DELAY))
        return 0;
    _arrowHoldNavTimer = 0;
    // The first expiry only arms the repeat and gives no step. A held arrow therefore steps at 0
    // seconds, then after about 0.25 (0.1 + 0.15), then about every 0.15.
    if (!std::exchange(_arrowHoldPastInitialDelay, true))
        return 0;
    return left.IsPressed() ? -1 : 1;
}

void ArrowRepeat::Reset() {
    _arrowHoldNavTimer = 0;
    _arrowHoldPastInitialDelay = false;
}
