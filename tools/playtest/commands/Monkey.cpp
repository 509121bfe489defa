#include "playtest/robot/Monkey.h"

#include "platform/base/Time.h"
#include "platform/scene/Scenes.h"
#include "playtest/Playthrough.h"
#include "playtest/commands/Commands.h"
#include "playtest/robot/Robot.h"

namespace {

constexpr float DEFAULT_SECONDS = 60;
constexpr float LONGEST_AWAY = 15; ///< Seconds spent out of the scene that was asked for, before starting in it again.

// Left alone the monkey would never get far into a level, so the robot takes short turns.
constexpr float SHARE_OF_ROBOT_TURNS = 0.25f, ROBOT_SECONDS = 4;

} // namespace

bool RunMonkey(const Options& options) {
    Playthrough playthrough(options);
    const float seconds = options.seconds > 0 ? options.seconds : DEFAULT_SECONDS;
    return playthrough.Judge([&] {
        Monkey monkey(playthrough);
        Robot robot(playthrough);
        while (Time::UnscaledNow() < seconds) {
            playthrough.Begin(options.subject);
            for (float lastThere = Time::UnscaledNow();
                 Time::UnscaledNow() < std::min(seconds, lastThere + LONGEST_AWAY);) {
                monkey.Act();
                if (robot.Chance() < SHARE_OF_ROBOT_TURNS) {
                    robot.TakeOver();
                    robot.SweepFor(ROBOT_SECONDS);
                }
                if (options.subject.empty() || Scenes::ActiveName() == options.subject)
                    lastThere = Time::UnscaledNow();
            }

            // Whatever state that left, a player must still be able to get out of it.
            monkey.TidyUp();
            robot.TakeOver();
            robot.QuitToTitle();
        }
    });
}
