#include "playtest/robot/Monkey.h"

#include "platform/base/Time.h"
#include "playtest/Playthrough.h"
#include "playtest/commands/Commands.h"
#include "playtest/robot/Robot.h"

bool RunMonkey(const Options& options) {
    constexpr float DEFAULT_SECONDS = 60;
    Playthrough playthrough(options);
    return playthrough.Judge([&] {
        playthrough.Begin(options.subject);
        Monkey monkey(playthrough);
        while (Time::UnscaledNow() < (options.seconds > 0 ? options.seconds : DEFAULT_SECONDS))
            monkey.Act();
        monkey.TidyUp();

        // Whatever state that left, a player must still be able to get out of it.
        Robot(playthrough).QuitToTitle();
    });
}
