#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/scene/Register.h"
#include "presentation/sound/MusicManager.h"
#include "support/WorldTest.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

// A cue's name is only text, and a wrong one goes unnoticed until the moment that it should be heard. `playtest
// content` checks the names in the content; these tests check the names in the code.

using namespace testing;

namespace {

/// The first group of every match.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
        found.push_back(match->str(1));
    return found;
}

/// The quoted names in the first argument of a call to `Audio` or an `AudioLooper`, or in the initial value of a
/// `CueName`. A constant in such a place is followed to its definition in the same source.
std::set<std::string> CuesNamedIn(const std::string& source) {
    static const std::regex USE(
        R"((?:(?:Audio::(?:Play|PlayMusic|Stop|IsPlaying|FindCue)|[Ll]ooper\w*(?:\.|->)Initialize)\())"
        R"(([^,;)]*))");
    static const std::regex INITIAL_VALUE(R"(\bCueName\b[^;(){}=]*([={][^;]*);)");
    static const std::regex QUOTED(R"re("([^"]*)")re");
    static const std::regex CONSTANT(R"(\b([A-Z][A-Z_]{2,})\b)");

    std::set<std::string> cues;
    for (const std::regex* place : {&USE, &INITIAL_VALUE}) {
        for (std::string code : Matches(source, *place)) {
            for (const std::string& constant : Matches(code, CONSTANT))
                for (const std::string& value :
                     Matches(source, std::regex("\\b" + constant + R"(\s*(=[^=;][^;]*|\{[^;]*);)")))
                    code += value;
            for (const std::string& name : Matches(code, QUOTED))
                cues.insert(name);
        }
    }
    cues.erase("");
    return cues;
}

/// Empty if there is no such file.
std::string TextOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

template <class Track>
void ExpectEveryTrackToLoop() {
    for (const Enumeration::Entry& entry : Enumeration::Of<Track>().Entries()) {
        const auto track = static_cast<Track>(entry.value);
        const Cue* cue = Audio::FindCue(MusicManager::CueOf(track));
        EXPECT_EQ(cue && cue->loop, track != Track::none) << MusicManager::CueOf(track);
    }
}

} // namespace

using CueNames = WorldTest;

TEST_F(CueNames, TheSearchFindsEveryWayOfNamingACue) {
    EXPECT_THAT(CuesNamedIn(R"(
        constexpr const char* HUM = "Constant";
        CueName plain, sound = "Default", silent = "";
        std::vector<CueName> sounds{"First", "Second"};
        void Honk(const CueName& name) { Log::Info("No cue"); }
        void Do() {
            Audio::Play(isOn ? "On" : "Off", 0.5f);
            Audio::Stop(HUM);
            _looper.Initialize("Looped", 0, true, false);
            animation->Play("No cue");
        })"),
                UnorderedElementsAre("Constant", "Default", "First", "Second", "On", "Off", "Looped"));
}

TEST_F(CueNames, EveryCueThatTheCodeNamesExists) {
    std::set<std::string> checked;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Content::DefaultFolder().parent_path() / "src")) {
        std::filesystem::path file = entry.path();
        std::string source = entry.is_regular_file() ? TextOf(file) : "";
        if (source.find("Audio") == std::string::npos && source.find("CueName") == std::string::npos)
            continue;
        if (file.extension() == ".cpp")
            source += TextOf(file.replace_extension(".h")); // Its constants may be there.
        for (const std::string& cue : CuesNamedIn(source)) {
            EXPECT_TRUE(Audio::FindCue(cue)) << entry.path() << " names the missing cue '" << cue << "'";
            checked.insert(cue);
        }
    }
    EXPECT_THAT(checked, Contains("Land In Hole")) << "the sources were not found";
}

TEST_F(CueNames, EveryTrackAndAmbienceHasACueThatLoops) {
    ExpectEveryTrackToLoop<MusicTrack>();
    ExpectEveryTrackToLoop<AmbientTrack>();
}
