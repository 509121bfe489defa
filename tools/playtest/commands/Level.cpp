/*
 * Plays one level with the robot, either its usual way or by a named route, and fails if a win
 * leaves the save where it was. The playthrough runs the steps and judges them.
 */
#include "core/save/DataManager.h"
#include "playtest/Playthrough.h"
#include "playtest/SavedAchievements.h"
#include "playtest/commands/Commands.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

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
        const Route* route = options.route.empty() ? nullptr : Route::For(options.subject, options.route);
        // Read after the level has begun and before the robot plays, so that a change can be put
        // down to the play. Routes with another ending than Won skip that comparison.
        const int delivery = DataManager::GetCurrentDelivery();
        if (options.route.empty())
            Robot(playthrough).PlayLevel();
        else
            Robot(playthrough).PlayOtherWay(options.route);
        const bool wins = !route || route->ending == Route::Ending::Won;
        if (wins && DataManager::GetCurrentDelivery() == delivery)
            throw Stall("The level was left, but the save has not moved on.");
        SavedAchievements::Read().Expect(options.earns);
    };
    return playthrough.Judge(play, [] { return SavedAchievements::Read().Report(); });
}
