/*
 * Reads the command line into `Options`, then builds the engine, applies the saved choices and
 * those of the command line, and runs the game from its usual start or from a named scene. A wrong
 * language or scene name ends the program with a list of the valid ones, before the engine runs.
 */
#include "core/boot/Boot.h"
#include "core/boot/StartupWatch.h"
#include "interface/options/NuvLanguageSelect.h"
#include "interface/options/NuvResolutionManager.h"
#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/text/Localization.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <random>

namespace {

// The command line fills in the folders of `engine`; `Play` adds the title, video, sound and seed
// before the engine takes it.
struct Options {
    EngineSettings engine;
    std::string scene;
    std::string language;
    int verbosity = 0;
};

// CLI11 keeps references to these fields and writes to them while parsing, so `options` must
// outlive the parse.
void DeclareOptions(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "Sinkwell " SINKWELL_VERSION);
    app.add_flag("-v,--verbose", options.verbosity, "Print the game's log; twice, every line of it");
    app.add_option("--save-dir", options.engine.saveFolder, "Keep saves here, not in the user's data directory")
        ->type_name("DIR");
    app.add_option("--cloud-dir", options.engine.cloudFolder, "Share progress through this folder")->type_name("DIR");
    app.add_option("--scene", options.scene, "Start at this scene, and move the save to its delivery")
        ->type_name("NAME");
    app.add_option("--language", options.language, "Play in this language, by its name or short code (en, es)")
        ->type_name("NAME");
    app.failure_message(CLI::FailureMessage::help);
}

int Play(Options options) {
    Log::SetVerbose(options.verbosity);
    options.engine.title = "Sinkwell";
    options.engine.video = EngineSettings::Video::Window;
    options.engine.sound = EngineSettings::Sound::Device;
    options.engine.seed = std::random_device()();

    // Just the `engine` member is moved from, so `language` and `scene` can still be read below.
    Engine engine(std::move(options.engine));
    NuvLanguageSelect::RestoreSavedChoice();
    NuvResolutionManager::RestoreSavedChoice();
    // This comes after the saved choice is restored, so that the command line wins over it.
    if (!options.language.empty() && !Localization::SetLanguage(options.language)) {
        Log::Error("There is no language '{}'. The languages are:", options.language);
        for (const std::string& language : Localization::Languages())
            Log::Error("  {}", language);
        return EXIT_FAILURE;
    }
    if (options.scene.empty()) {
        Boot::StartGame();
    } else if (!Boot::StartAtScene(options.scene)) {
        Log::Error("There is no scene named '{}'. The deliveries are:", options.scene);
        for (const std::string& scene : Boot::DeliveryScenes())
            Log::Error("  {}", scene);
        return EXIT_FAILURE;
    }
    StartupWatch::Begin();
    engine.Run();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Sinkwell: steer a hole, and tidy the town away.", "sinkwell");
    Options options;
    DeclareOptions(app, options);
    // The macro returns from `main` by itself on a bad argument, and also after `--help` or
    // `--version`.
    CLI11_PARSE(app, argc, argv);

    try {
        return Play(std::move(options));
    } catch (const std::exception& failure) {
        Log::Error("Sinkwell cannot run: {}", failure.what());
        return EXIT_FAILURE;
    }
}
