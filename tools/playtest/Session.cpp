#include "playtest/Session.h"

#include "platform/audio/Audio.h"
#include "platform/audio/synthesis/Samples.h"
#include "platform/base/Log.h"
#include "platform/math/Math.h"
#include "platform/text/Localization.h"

#include <csignal>

namespace {

/// The only warning and error lines that are part of normal play, with why. Any other fails the run.
constexpr struct {
    std::string_view text;
    std::string_view reason;
} EXPECTED_LINES[] = {
    {"PLATFORM NOT IMPLEMENTED", "The achievement layer says this wherever there is no store to tell."},
};

bool IsExpected(std::string_view line) {
    return std::ranges::any_of(EXPECTED_LINES,
                               [&](const auto& expected) { return line.find(expected.text) != line.npos; });
}

} // namespace

Session::Session(const Options& given, Pictures pictures) : options(given) {
    const bool draws = pictures == Pictures::Always || !options.shotsFolder.empty();
    const EngineSettings::Video video = options.window ? EngineSettings::Video::Window
                                        : draws        ? EngineSettings::Video::Offscreen
                                                       : EngineSettings::Video::None;
    const EngineSettings::Sound sound = !options.audioFile.empty() ? EngineSettings::Sound::Loopback
                                        : options.window           ? EngineSettings::Sound::Device
                                                                   : EngineSettings::Sound::None;
    // Before the engine starts, so that what it says as it opens the window and the sound device counts too.
    Log::Redirect([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Info || IsExpected(line))
            Log::Print(Log::Level::Info, line);
        else if ((level == Log::Level::Error ? _errors : _warnings).emplace(line).second)
            Log::Print(level, line);
    });
    try {
        Start(video, sound);
    } catch (...) {
        _engine.reset();
        Log::Redirect({});
        throw;
    }
}

void Session::Start(EngineSettings::Video video, EngineSettings::Sound sound) {
    _engine.emplace(EngineSettings{
        .contentFolders = options.contentFolders,
        .saveFolder = options.saveFolder.empty() ? _freshSaveFolder.Path() : options.saveFolder,
        .cloudFolder = options.cloudFolder,
        .seed = options.seed,
        .video = video,
        .sound = sound,
        .width = options.width,
        .height = options.height,
        .title = options.window ? "Sinkwell" : "",
    });
    // With a window, SDL turns Ctrl+C and a kill into a request to quit, which only the game's own loop reads: the
    // robot stops at once, as it does without one.
    if (options.window) {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
    }
    if (!options.language.empty() && !Localization::SetLanguage(options.language))
        throw std::runtime_error(fmt::format("there is no language '{}'", options.language));
}

Session::~Session() {
    if (!options.audioFile.empty() && !Audio::Mix().WriteWav(options.audioFile))
        Log::Error("Could not write {}", options.audioFile.string());
    _engine.reset();
    Log::Redirect({});
}

void Session::RunFrame() {
    _engine->Frame(1 / options.fps);
}

void Session::RunFor(float seconds) {
    for (int frames = RoundToInt(seconds * options.fps); frames > 0; --frames)
        RunFrame();
}
