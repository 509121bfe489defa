#include "core/boot/Boot.h"
#include "core/save/DataManager.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/text/StyledText.h"
#include "playtest/Playthrough.h"
#include "playtest/SavedAchievements.h"
#include "playtest/commands/Commands.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Sight.h"

#include <fmt/core.h>

namespace {

constexpr float TURNING_SECONDS = 2; ///< For the ledger to show the page that was asked for.

std::string TextOf(const char* name) {
    const Ref<SceneObject> object = World::Find(name);
    const Ref<StyledText> text = object ? object->Get<StyledText>() : nullptr;
    return text ? text->PlainText() : "";
}

bool LedgerIsOpen() {
    const Ref<SceneObject> arrow = World::Find("EntryAfter");
    return arrow && Sight::PressPoint(*arrow);
}

/// The first title after the credits offers the whole ledger. A player who takes it leafs on to the last place, and
/// to its last entry, until the page no longer turns.
void ReadTheLedgerToTheEnd(Robot& robot) {
    const auto offered = [] {
        return Scenes::ActiveName() == "titlescreen" && Sight::PressPointFor("OnPressNoButton");
    };
    robot.PressOnUntil([&] { return offered() || LedgerIsOpen(); });
    if (!LedgerIsOpen())
        robot.PressOnlyFor("OnPressYesButton");
    robot.WaitOnlyUntil(LedgerIsOpen);
    for (const auto& [arrow, heading] : {std::pair{"PlaceAfter", "FoundAt"}, {"EntryAfter", "EntryName"}}) {
        // A press may land while the ledger is still turning: a player tries once more before deciding it is the end.
        for (int unturned = 0; unturned < 2;) {
            const std::string before = TextOf(heading);
            robot.PressOnly(arrow);
            robot.WaitOnlyUntil([&, pressed = Time::UnscaledNow()] {
                return TextOf(heading) != before || Time::UnscaledNow() > pressed + TURNING_SECONDS;
            });
            unturned = TextOf(heading) == before ? unturned + 1 : 0;
            robot.TakeOver(); // A page that turns is a step on.
        }
    }
}

} // namespace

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
        ReadTheLedgerToTheEnd(robot);
        SavedAchievements::Read().Expect(options.earns);
    };
    return playthrough.Judge(
        play, [&] { return fmt::format(R"("deliveries": {}, {})", completed, SavedAchievements::Read().Report()); });
}
