#include "core/save/DataManager.h"
#include "playtest/Playthrough.h"
#include "playtest/SavedAchievements.h"
#include "playtest/commands/Commands.h"
#include "playtest/robot/Robot.h"

namespace {

/// Of game time: three times the slowest win of `scripts/sweep 20`, 203 s in the bunny meadow by keyboard (176 s by
/// mouse, touch or gamepad).
constexpr float LEVEL_SECONDS_LIMIT = 610;

} // namespace

bool RunLevel(const Options& options) {
    Playthrough playthrough(options);
    playthrough.timeLimit = options.seconds > 0 ? options.seconds : LEVEL_SECONDS_LIMIT;
    const auto play = [&] {
        playthrough.Begin(options.subject);
        if (!options.route.empty()) {
            Robot(playthrough).PlayOtherWay(options.route);
        } else {
            const int delivery = DataManager::GetCurrentDelivery();
            Robot(playthrough).PlayLevel();
            if (DataManager::GetCurrentDelivery() == delivery)
                throw Stall("The level was left, but the save has not moved on.");
        }
        SavedAchievements::Read().Expect(options.earns);
    };
    return playthrough.Judge(play, [] { return SavedAchievements::Read().Report(); });
}
