#include "core/RM.h"
#include "core/boot/Boot.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/deliveries/NuvDeliveryEditor.h"
#include "interface/store/NuvStore.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/KeyValueStore.h"
#include "playtest/Continuation.h"
#include "playtest/Playthrough.h"
#include "playtest/commands/Commands.h"
#include "playtest/robot/Robot.h"

#include <fmt/core.h>

// The robot plays the story, losing each fight once that has a game over, and in every scene that it passes through
// the save on disk is copied, as a kill there would leave it. Afterwards the game is started on each copy and Continue
// pressed: it must lead to the delivery that the story was at, which the robot knows from where it has been.

namespace fs = std::filesystem;

namespace {

constexpr float CREDITS_SECONDS = 10;
constexpr float STORY_SECONDS_PER_DELIVERY = 300; ///< A little more than the story's own, for the lost fights.
constexpr std::string_view HUB = "underground", RESULTS = "results", TITLE = "titlescreen", CREDITS = "scn_credits";

struct Snapshot {
    std::string place;    ///< The scene, and what was open in it.
    std::string expected; ///< The delivery that Continue must lead to; empty for none.
    fs::path folder;
};

/// Where the story stands, told by the robot's own steps rather than by the save.
class Tracker {
public:
    Tracker(const std::vector<std::string>& story, const fs::path& folder) : _story(story), _folder(folder) {}

    /// The story's delivery that is being played or led up to, or -1 before a new game.
    int next = -1;
    bool finished = false; ///< The last delivery has been won.

    /// Copies the save, once for each place of each stretch of the story.
    void Look() {
        const std::string scene = Scenes::ActiveName();
        const bool inStore = scene == HUB && RM::nuvStore && RM::nuvStore->GetIsOpen();
        const std::string place = inStore ? "the store" : scene;
        const std::optional<std::string> expected = Expected(scene);
        if (!expected.has_value())
            return;
        const std::string key = fmt::format("{} before {}", place, *expected);
        if (!_seen.insert(key).second)
            return;
        Snapshot& taken =
            snapshots.emplace_back(Snapshot{place, *expected, _folder / fmt::format("{:03}", _seen.size())});
        fs::create_directories(taken.folder);
        fs::copy(KeyValueStore::File(), taken.folder / KeyValueStore::File().filename());
    }

    std::vector<Snapshot> snapshots;

private:
    /// None for the scenes between others, such as the loader.
    std::optional<std::string> Expected(const std::string& scene) const {
        const std::optional<std::string> heading = Heading(scene);
        // Until the first delivery is won the save is at the start, where the title offers no Continue.
        if (heading && *heading == _story.front() && !finished)
            return "";
        return heading;
    }

    /// The delivery that the story is in or on its way to.
    std::optional<std::string> Heading(const std::string& scene) const {
        if (std::ranges::find(_story, scene) != _story.end() || IsAside(scene))
            return scene;
        if (scene != HUB && scene != RESULTS && scene != TITLE && scene != CREDITS)
            return std::nullopt;
        if (finished)
            return _story.back();
        return next < 0 ? _story.front() : _story[static_cast<std::size_t>(next)];
    }

    static bool IsAside(const std::string& scene) {
        return std::ranges::any_of(NuvDeliveryEditor::Load().deliveryList, [&](Ref<NuvDelivery> delivery) {
            return delivery->aside && delivery->scene == scene;
        });
    }

    const std::vector<std::string>& _story;
    fs::path _folder;
    std::set<std::string> _seen;
};

} // namespace

bool RunResume(const Options& options) {
    const TemporaryFolder scratch;
    std::vector<Snapshot> snapshots;
    std::string storyFault;
    {
        Playthrough playthrough(options);
        const std::vector<std::string> story = Boot::DeliveryScenes();
        playthrough.timeLimit = STORY_SECONDS_PER_DELIVERY * static_cast<float>(story.size());
        Tracker tracker(story, scratch.Path());
        // In levels the camera's shots tell when to look; between them, every frame of pressing on does.
        playthrough.onShot = [&] { tracker.Look(); };
        const auto reaches = [&](std::string_view scene) {
            return [&tracker, scene] {
                tracker.Look();
                return Scenes::ActiveName() == scene;
            };
        };
        try {
            playthrough.Begin("");
            Robot robot(playthrough);
            robot.PressFor("OnPressButtonNewGame");
            for (std::size_t index = 0; index < story.size(); ++index) {
                const std::string& scene = story[index];
                tracker.next = static_cast<int>(index);
                robot.PressOnUntil(reaches(scene));
                if (index == story.size() / 2) {
                    // Once, out by the pause menu, and back in by Continue in the same run.
                    robot.QuitToTitle();
                    robot.PressFor("OnPressButtonContinue");
                    robot.PressOnUntil(reaches(scene));
                }
                for (const Ref<NuvDelivery> delivery : NuvDeliveryEditor::Load().deliveryList)
                    if (delivery->aside && delivery->nextScene == scene)
                        robot.PlayOtherWay("lose");
                robot.PlayLevel();
                tracker.next = static_cast<int>(std::min(index + 1, story.size() - 1));
                tracker.finished = index + 1 == story.size();
            }
            // The credits, where the story ends in them, and the finished title.
            robot.PressOnUntil([&] { return reaches(CREDITS)() || Scenes::ActiveName() == TITLE; });
            playthrough.RunFor(CREDITS_SECONDS);
            robot.PressOnUntil(reaches(TITLE));
            playthrough.RunFor(CREDITS_SECONDS);
        } catch (const std::exception& stall) {
            storyFault = stall.what();
        }
        snapshots = tracker.snapshots;
    }

    int faults = storyFault.empty() ? 0 : 1;
    if (!storyFault.empty())
        fmt::print(stderr, "error: the story got nowhere: {}\n", storyFault);
    for (const Snapshot& snapshot : snapshots) {
        const Continuation continued = Continuation::From(options, snapshot.folder, snapshot.expected);
        fmt::print("{} (save {}): {}\n", snapshot.place, snapshot.folder.filename().string(),
                   continued.fault.empty()
                       ? (continued.scene.empty() ? "no Continue" : "continued at " + continued.scene)
                       : continued.fault);
        faults += !continued.fault.empty();
    }
    fmt::print(R"({{"ok": {}, "places": {}, "faults": {}}})"
               "\n",
               faults == 0, snapshots.size(), faults);
    return faults == 0;
}
