/*
 * Turns the command line into one Options and one row of COMMANDS, then runs that row's function.
 * AddOptions registers the shared options on the app, and main adds a subcommand for each row. The
 * parser fills Options and notes the chosen row, and the command starts only once the whole line
 * has been accepted. Its result becomes the exit code: 0 for true, 1 for false or an exception.
 */
#include "platform/base/Log.h"
#include "playtest/commands/Commands.h"

#include <CLI/CLI.hpp>

namespace {

// A row is all that a command needs: main builds the subcommand and its help text from it. With a
// null subject no positional argument is added, and `subjectRequired` is not read.
struct Command {
    const char* name;
    const char* subject; ///< Null if it takes none.
    bool subjectRequired;
    bool (*run)(const Options&);
    const char* description;
};

constexpr Command COMMANDS[] = {
    {"list", nullptr, false, RunList, "Print each delivery's scene, in story order"},
    {"content", nullptr, false, RunContent, "Load every content file and report its faults"},
    {"level", "SCENE", true, RunLevel, "Have the robot play one delivery"},
    {"story", nullptr, false, RunStory, "Have the robot play from an empty save to the credits"},
    {"monkey", "SCENE", false, RunMonkey, "Send random input for --seconds"},
    {"tour", "SCENE", false, RunTour, "Have the robot open every menu screen, from a save at a delivery"},
    {"shot", "SCENE", true, RunShot, "Picture a scene, once it has settled, in --out"},
    {"sheet", "FOLDER", true, RunSheet, "Picture a folder's models or templates in --out"},
    {"sound", "CUE", true, RunSound, "Play one cue, for --seconds or its own length, into --audio"},
    {"bench", "PART", false, RunBench, "Measure speed and size; with PART \"boxes\", only the boxes' figures"},
    {"budget", nullptr, false, RunBudget, "Count what each camera shot of each delivery draws, against the budget"},
    {"reference", nullptr, false, RunReference, "Write the page of every component's fields and operations, to --out"},
    {"kills", "COUNT", false, RunKills,
     "Kill stories at random moments, 200 or COUNT, and continue from what each left"},
    {"resume", nullptr, false, RunResume, "Play the story, and from each scene of it start again and Continue"},
    {"loads", "ROUNDS", false, RunLoads,
     "Load every delivery in turn, 50 rounds or ROUNDS, and count what stays behind"},
};

void AddOptions(CLI::App& app, Options& options) {
    // Called during the parse, after AddOptions has returned, so `options` must refer to an object
    // that lives until then, as main's does. IsMember has turned other words away first, which
    // leaves only "mouse" for the last case.
    const auto setInput = [&](const std::string& name) {
        options.input = name == "touch"      ? InputKind::Touch
                        : name == "gamepad"  ? InputKind::Gamepad
                        : name == "keyboard" ? InputKind::Keyboard
                                             : InputKind::Mouse;
    };
    // Both numbers must be read and be at least 1: "1280x720" passes, while "1280" and "0x720" do
    // not. Each is read from five characters at most, so "123456x720" fails where the x should be,
    // and no number can overflow an int.
    const auto setSize = [&](const std::string& size) {
        if (std::sscanf(size.c_str(), "%5dx%5d", &options.width, &options.height) != 2 || options.width < 1 ||
            options.height < 1)
            throw CLI::ValidationError("--size", "expected WxH");
    };

    app.add_option("--seed", options.seed, "Varies the game's randomness and the robot's choices");
    app.add_option_function<std::string>("--input", setInput)
        ->check(CLI::IsMember({"mouse", "touch", "gamepad", "keyboard"}));
    app.add_option("--fps", options.fps, "Simulated frame rate (default 60)")->check(CLI::Range(10.0, 1000.0));
    app.add_option_function<std::string>("--size", setSize, "Screen size, as WxH");
    app.add_option("--seconds", options.seconds, "Game time to run for; for level and story, the most to take");
    app.add_option("--draws", options.draws, "With shot: time this many frames of the picture, and give the median")
        ->check(CLI::PositiveNumber);
    app.add_option(
        "--route", options.route,
        "With level: play the level's route of that name, which takes a detour or leaves it otherwise than by winning");
    app.add_option("--earns", options.earns,
                   "With level or story: fail unless the save has earned these achievements by the end")
        ->delimiter(',');
    app.add_flag("--window", options.window,
                 "Draw every frame into a window on the display and play through the sound device, as the game does");
    app.add_flag("--memory", options.memory, "Print what the game holds in each scene, as it leaves it");
    app.add_option("--language", options.language, "By its name or short code (en, es)");
    app.add_option("--save-dir", options.saveFolder, "Default: a fresh temporary one");
    app.add_option("--cloud-dir", options.cloudFolder, "Share progress through this folder; default: signed out");
    // Each use takes a single value, so that a word after the folder is left for the command's
    // subject.
    app.add_option("--content", options.contentFolders, "Content folder; repeat it to lay one over another")
        ->allow_extra_args(false);
    app.add_option("--out", options.out, "The picture to write");
    app.add_option("--shots", options.shotsFolder, "Write a picture of each camera shot and screen here");
    app.add_option("--audio", options.audioFile, "Write the mix to this WAV file");
    // The count is how often the flag was given: -v passes 1, -vv passes 2.
    app.add_flag_function(
        "-v,--verbose", [](std::int64_t count) { Log::SetVerbose(static_cast<int>(count)); },
        "Print the game's log; twice, every line of it");
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    const Command* chosen = nullptr;

    CLI::App app(
        "Plays and checks Sinkwell on a simulated clock, with no display or sound device unless --window is given.");
    // Fallthrough lets the shared options come after the command too, as in "level SCENE --fps
    // 30". Subcommands take this setting over when they are added, so it has to be set before the
    // loop.
    app.require_subcommand(1)->fallthrough()->failure_message(CLI::FailureMessage::help);
    AddOptions(app, options);
    for (const Command& command : COMMANDS) {
        // The callback runs in the parse, after the loop; `command` refers to a row of the static
        // table, so its address still holds.
        CLI::App* entry = app.add_subcommand(command.name, command.description)->callback([&] { chosen = &command; });
        if (command.subject)
            entry->add_option(command.subject, options.subject)->required(command.subjectRequired);
    }
    // On a bad line or --help this returns from main. Past it, exactly one command was named, so
    // `chosen` is not null.
    CLI11_PARSE(app, argc, argv);

    try {
        return chosen->run(options) ? 0 : 1;
    } catch (const std::exception& error) {
        Log::Print(Log::Level::Error, error.what());
        return 1;
    }
}
