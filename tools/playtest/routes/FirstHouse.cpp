#include "dialogue/phone/TextingManager.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

constexpr float ANSWER_SECONDS = 1; ///< For a quack to show in the phone, or the key is pressed again.

/// Its keys are lit, and no message is on its way in.
bool PhoneAwaitsThePlayer() {
    const Ref<TextingManager> phone = World::Find<TextingManager>();
    return phone && phone->GetIsPlayersTurn();
}

// Some players quack back at Tib instead of reading him: a hundred times, each once the keys light up again, before
// they let the conversation go on.
const Route QUACKS(
    "scn_first_house", "quack",
    [](Robot& robot) {
        constexpr int QUACKS = 100;
        for (int quacks = 0; quacks < QUACKS;) {
            robot.WaitOnlyUntil(PhoneAwaitsThePlayer);
            robot.PressOnly("Keys/Quack");
            robot.WaitOnlyUntil([pressed = Time::UnscaledNow()] {
                return !PhoneAwaitsThePlayer() || Time::UnscaledNow() > pressed + ANSWER_SECONDS;
            });
            if (!PhoneAwaitsThePlayer()) {
                ++quacks;
                robot.TakeOver(); // Each quack that shows in the phone is a step on.
            }
        }
    },
    Route::Ending::Won, Route::Start::AtOnce);

} // namespace
