#include "core/boot/Boot.h"
#include "core/save/DataManager.h"
#include "platform/scene/Scenes.h"
#include "playtest/Playthrough.h"
#include "playtest/SavedAchievements.h"
#include "playtest/commands/Commands.h"
#include "playtest/robot/Robot.h"

#include <fmt/core.h>

bool RunStory(const Options& options) {
    constexpr float CREDITS_SECONDS = 10;
    /// Of game time, for each delivery: about twice the story's average, 140 s over twenty deliveries with the hub,
    /// results and cutscenes between them, so that the limit grows with the story.
    constexpr float STORY_SECONDS_PER_DELIVERY = 250;
    Playthrough playthrough(options);
    playthrough.timeLimit = options.seconds > 0
                                ? options.seconds
                                : STORY_SECONDS_PER_DELIVERY * static_cast<float>(Boot::DeliveryScenes().size());
    int completed = 0;

    const auto play = [&] {
        playthrough.Begin("");
        Robot robot(playthrough);
        robot.PressFor("OnPressButtonNewGame");
        for (const std::string& scene : Boot::DeliveryScenes()) {
            robot.PressOnUntil([&] { return Scenes::ActiveName() == scene; });
            robot.PlayLevel();
            if (DataManager::GetCurrentDelivery() <= completed)
                throw Stall(fmt::format("{} was left, but the save has not moved on.", scene));
            ++completed;
        }
        robot.PressOnUntil([] { return Scenes::ActiveName() == "scn_credits"; });
        playthrough.RunFor(CREDITS_SECONDS);
        SavedAchievements::Read().Expect(options.earns);
    };
    return playthrough.Judge(
        play, [&] { return fmt::format(R"("deliveries": {}, {})", completed, SavedAchievements::Read().Report()); });
}
