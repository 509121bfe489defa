#pragma once

#include "platform/app/Engine.h"
#include "platform/base/TemporaryFolder.h"
#include "playtest/Options.h"

#include <optional>
#include <set>

/// One run of the real game on a simulated clock. It counts the error and warning lines that the game logs, but for the
/// few that are part of normal play.
class Session {
public:
    enum class Pictures { IfAsked, Always };

    explicit Session(const Options& options, Pictures pictures = Pictures::IfAsked);
    ~Session();

    void RunFrame();
    void RunFor(float seconds);

    /// A line that repeats is printed once, and counted once.
    int Errors() const { return static_cast<int>(_errors.size()); }
    int Warnings() const { return static_cast<int>(_warnings.size()); }
    /// Either.
    int Faults() const { return Errors() + Warnings(); }

    const Options options;

private:
    void Start(EngineSettings::Video video, EngineSettings::Sound sound);

    TemporaryFolder _freshSaveFolder;
    std::set<std::string, std::less<>> _errors, _warnings;
    std::optional<Engine> _engine;
};
