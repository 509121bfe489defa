/*
 * Plays the delivery levels with the robot to measure what they cost. RunBudget checks the draw
 * calls and triangles of each camera shot against fixed limits and gives a verdict, while RunBench
 * reports speed, loading, drawing, memory and physics without judging them. Both hook into the
 * playthrough's `onShot`, which fires when the camera has come to rest. Each measurement makes its
 * own playthrough and ends it before the next begins.
 */
#include "core/boot/Boot.h"
#include "platform/base/Time.h"
#include "platform/render/Graphics.h"
#include "playtest/Playthrough.h"
#include "playtest/bench/BoxBench.h"
#include "playtest/commands/Commands.h"
#include "playtest/robot/Robot.h"

#include <fmt/core.h>

namespace {

// Odd, so that the median is a real middle value: index 4 of the 9 sorted times.
constexpr int DRAWS_PER_SHOT = 9;
/// At most, in any one view of a delivery: what a modest phone draws at a steady frame rate.
constexpr DrawStats BUDGET = {.drawCalls = 300, .triangles = 60'000};
// Game time that an opening view is given before it is measured.
constexpr float SETTLING_SECONDS = 4;
/// Each from a fresh run, and the median taken: a load is short enough for a busy machine to double it now and then.
constexpr int LOADS = 3;
// Measured only at their opening view, and printed without being merged into the worst figures.
constexpr const char* OTHER_SCENES[] = {"titlescreen", "underground"};

struct Figures {
    // The defaults are the best possible values, so any measurement replaces them. Figures that
    // hold only drawing can thus be merged into headless ones without touching speed or load time.
    double realTimeFactor = INFINITE, loadSeconds = 0, drawMs = 0;
    int drawCalls = 0, triangles = 0;

    // Each field is merged by itself, so the result may combine the draw calls of one view with
    // the triangles of another. For speed, the worst is the lowest.
    void KeepWorst(const Figures& other) {
        realTimeFactor = std::min(realTimeFactor, other.realTimeFactor);
        loadSeconds = std::max(loadSeconds, other.loadSeconds);
        drawMs = std::max(drawMs, other.drawMs);
        drawCalls = std::max(drawCalls, other.drawCalls);
        triangles = std::max(triangles, other.triangles);
    }

    std::string DrawingJson() const {
        return fmt::format(R"("drawCalls": {}, "triangles": {}, "drawMs": {:.1f})", drawCalls, triangles, drawMs);
    }

    std::string Json() const {
        return fmt::format(R"("realTimeFactor": {:.0f}, "loadSeconds": {:.3f}, {})", realTimeFactor, loadSeconds,
                           DrawingJson());
    }
};

/// From the title, with none of the level's files read yet.
double LoadSeconds(Playthrough& playthrough, const std::string& scene) {
    playthrough.Begin("titlescreen");
    playthrough.RunFor(1);
    // The clock is read after the title has run for a second, so that starting the engine is not
    // counted as loading the level.
    const double beforeLoad = playthrough.WallSeconds();
    playthrough.Begin(scene);
    return playthrough.WallSeconds() - beforeLoad;
}

/// The playing includes the robot's thinking.
Figures MeasureHeadless(const Options& options, const std::string& scene) {
    std::array<double, LOADS> loads{};
    // Starts at 1, as slot 0 belongs to the run that is then played. Each of these runs ends with
    // its turn of the loop, before the next engine starts.
    for (std::size_t i = 1; i < LOADS; ++i) {
        Playthrough another(options);
        loads[i] = LoadSeconds(another, scene);
    }
    Playthrough playthrough(options);
    loads[0] = LoadSeconds(playthrough, scene);
    const double loaded = playthrough.WallSeconds(), gameSecondsBefore = Time::UnscaledNow();
    Robot(playthrough).PlayLevel();
    std::ranges::sort(loads);
    // Game seconds per wall second since the load: 120 s played in 4 s give 30. Loads of 0.4, 0.9
    // and 0.5 s give 0.5.
    return {.realTimeFactor = (Time::UnscaledNow() - gameSecondsBefore) / (playthrough.WallSeconds() - loaded),
            .loadSeconds = loads[LOADS / 2]};
}

Figures MeasureFrame(const Playthrough& playthrough) {
    std::array<double, DRAWS_PER_SHOT> seconds{};
    // No frame is run between the draws, so all nine show the same moment, and the counts read
    // afterwards hold for each of them.
    for (double& duration : seconds) {
        const double before = playthrough.WallSeconds();
        Graphics::Draw();
        duration = playthrough.WallSeconds() - before;
    }
    std::ranges::sort(seconds);
    const DrawStats stats = Graphics::Stats();
    return {.drawMs = 1000 * seconds[DRAWS_PER_SHOT / 2], .drawCalls = stats.drawCalls, .triangles = stats.triangles};
}

/// The worst of the level's camera shots, each as the player first sees it.
Figures MeasureDrawing(const Options& options, const std::string& scene) {
    Figures worst;
    Playthrough playthrough(options, Session::Pictures::Always);
    // Set before Begin, which already runs a frame. `Pictures::Always` above makes the session
    // draw even when no folder for shots was given.
    playthrough.onShot = [&] { worst.KeepWorst(MeasureFrame(playthrough)); };
    playthrough.Begin(scene);
    Robot(playthrough).PlayLevel();
    return worst;
}

Figures MeasureOpeningView(const Options& options, const std::string& scene) {
    Playthrough playthrough(options, Session::Pictures::Always);
    playthrough.Begin(scene);
    playthrough.RunFor(SETTLING_SECONDS);
    return MeasureFrame(playthrough);
}

std::vector<std::string> DeliveryScenes(const Options& options) {
    // The list is read while an engine is running. The session ends on return, which leaves the
    // caller free to start its own.
    const Session session(options);
    return Boot::DeliveryScenes();
}

} // namespace

bool RunBudget(const Options& options) {
    DrawStats worst;
    bool within = true;
    for (const std::string& scene : DeliveryScenes(options)) {
        DrawStats level;
        int shots = 0;
        Playthrough playthrough(options, Session::Pictures::Always);
        // A view over the limit is reported and the play goes on, so one run names them all.
        // Exactly 300 draw calls still pass; 301 do not.
        playthrough.onShot = [&] {
            Graphics::Draw();
            const DrawStats view = Graphics::Stats();
            ++shots;
            if (view.drawCalls > BUDGET.drawCalls || view.triangles > BUDGET.triangles) {
                fmt::print(stderr, "error: {}, view {}: {} draw calls and {} triangles, over {} and {}\n", scene, shots,
                           view.drawCalls, view.triangles, BUDGET.drawCalls, BUDGET.triangles);
                within = false;
            }
            level = {std::max(level.drawCalls, view.drawCalls), std::max(level.triangles, view.triangles)};
        };
        playthrough.Begin(scene);
        Robot(playthrough).PlayLevel();
        // Without this, a level whose camera never rests would pass with counts of zero.
        if (shots == 0) {
            fmt::print(stderr, "error: {}: the camera never came to rest on a shot, so nothing was counted\n", scene);
            within = false;
        }
        fmt::print(R"({}: {{"shots": {}, "drawCalls": {}, "triangles": {}}})"
                   "\n",
                   scene, shots, level.drawCalls, level.triangles);
        worst = {std::max(worst.drawCalls, level.drawCalls), std::max(worst.triangles, level.triangles)};
    }
    fmt::print(R"({{"ok": {}, "drawCalls": {}, "triangles": {}}})"
               "\n",
               within, worst.drawCalls, worst.triangles);
    return within;
}

bool RunBoxesBench() {
    // A ratio of 2 means that a whole engine frame takes twice as long as the bare Bullet step.
    // Two sizes show how the ratio changes as the field grows.
    const double over500 = MeasureBoxes(500).Ratio(), over2000 = MeasureBoxes(2000).Ratio();
    fmt::print(R"({{"overBullet500": {:.2f}, "overBullet2000": {:.2f}}})"
               "\n",
               over500, over2000);
    return true;
}

bool RunBench(const Options& options) {
    if (options.subject == "boxes")
        return RunBoxesBench();
    if (!options.subject.empty())
        throw std::runtime_error(
            fmt::format("bench measures everything, or \"boxes\" alone, not \"{}\"", options.subject));
    const std::vector<std::string> scenes = DeliveryScenes(options);
    std::vector<Figures> figures;
    for (const std::string& scene : scenes)
        figures.push_back(MeasureHeadless(options, scene));
    // Read before anything is drawn, because a peak never falls again and the drawing runs below
    // would raise it.
    const double headlessMiB = Playthrough::PeakMiB();

    Figures worst;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        // Adds the drawing figures to the headless ones of the same scene; both loops follow the
        // order of `scenes`, so the indices match.
        figures[i].KeepWorst(MeasureDrawing(options, scenes[i]));
        fmt::print("{}: {}\n", scenes[i], figures[i].Json());
        worst.KeepWorst(figures[i]);
    }

    for (const char* scene : OTHER_SCENES)
        fmt::print("{}: {}\n", scene, MeasureOpeningView(options, scene).DrawingJson());

    // Comes after the playthroughs have ended, since MeasureBoxes starts an engine of its own.
    const double over500 = MeasureBoxes(500).Ratio(), over2000 = MeasureBoxes(2000).Ratio();
    fmt::print(R"({{"overBullet500": {:.2f}, "overBullet2000": {:.2f}, {}, "peakMiB": {:.0f}}})"
               "\n",
               over500, over2000, worst.Json(), headlessMiB);
    return true;
}
