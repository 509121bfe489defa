#pragma once

#include "playtest/Options.h"

#include <filesystem>
#include <string>

/// What Continue led to, when the game was started again on a save that another run had left.
struct Continuation {
    std::string scene;    ///< The delivery that it reached; empty if the title offered no Continue.
    std::string fault;    ///< Empty if that was the delivery expected.
    std::string progress; ///< The record of progress that the game held when the title first showed.

    /// Starts the game on a copy of the save in `folder`, with the title cards, as a player would, signed in to the
    /// cloud if the folder holds one named "cloud", and presses Continue. It must lead to the delivery of the scene
    /// `expected`, or, if that is empty, not be offered at all. A delivery that is an aside must then lead back to
    /// where it belongs.
    static Continuation From(const Options& options, const std::filesystem::path& folder, const std::string& expected);
};
