#include "core/deliveries/NuvDelivery.h"
#include "core/save/DataManager.h"
#include "playtest/MemoryUse.h"
#include "playtest/Playthrough.h"
#include "playtest/commands/Commands.h"
#include "playtest/robot/Robot.h"

#include <fmt/core.h>

namespace {

constexpr int DEFAULT_ROUNDS = 50;
/// Of game time in each delivery: past its card and into play, with its music, loops and falling things going.
constexpr float PLAY_SECONDS = 6;
/// On the title after each round, so that what the last delivery started has faded.
constexpr float TITLE_SECONDS = 3;
/// The first rounds read content that is then kept, and fill the containers that keep the room they took.
constexpr int WARM_ROUNDS = 2;
/// How far the heap may drift between the end of warming and the last round.
constexpr double SLACK_MIB = 1;

std::vector<std::string> EveryDeliveryScene() {
    std::vector<std::string> scenes;
    for (const Ref<NuvDelivery> delivery : DataManager::GetDeliveryList())
        scenes.push_back(delivery->scene);
    return scenes;
}

} // namespace

bool RunLoads(const Options& options) {
    const int rounds = options.subject.empty() ? DEFAULT_ROUNDS : std::stoi(options.subject);
    Playthrough playthrough(options);
    MemoryUse warm, last;
    const auto play = [&] {
        playthrough.Begin("titlescreen");
        const std::vector<std::string> scenes = EveryDeliveryScene();
        for (int round = 1; round <= rounds; ++round) {
            for (const std::string& scene : scenes) {
                playthrough.Begin(scene);
                Robot robot(playthrough);
                robot.SweepFor(PLAY_SECONDS);
                robot.QuitToTitle();
            }
            playthrough.RunFor(TITLE_SECONDS);
            last = MemoryUse::Now();
            if (round == WARM_ROUNDS)
                warm = last;
            fmt::print(R"(round {}: {{{}}})"
                       "\n",
                       round, last.Json());
            std::fflush(stdout);
        }
        if (rounds <= WARM_ROUNDS)
            return;
        if (last.objects != warm.objects || last.sounds != warm.sounds || last.heapMiB > warm.heapMiB + SLACK_MIB)
            throw std::runtime_error(fmt::format("after round {}: {{{}}}; after round {}: {{{}}}", WARM_ROUNDS,
                                                 warm.Json(), rounds, last.Json()));
    };
    return playthrough.Judge(play, [&] { return last.Json(); });
}
