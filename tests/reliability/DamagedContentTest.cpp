/*
 * Breaks the game's content in one place at a time and checks that the report names the culprit,
 * and that the game either carries on or stops with a reason. DamagedContent works on a private
 * copy of the content folder: Spoil mends the last file and damages the next, and then
 * TryFirstLevel or Launch starts the game on it. RunawayContent needs no copy, as it feeds in
 * texts that would exhaust the stack or the memory. Logged errors are taken out after a start, so
 * that one case's report does not mix with the next.
 */
#include "core/buttons/Button.h"
#include "core/save/DataManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/CueBank.h"
#include "platform/content/Content.h"
#include "platform/render/Graphics.h"
#include "platform/storage/SaveFile.h"
#include "reliability/WholeGameTest.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

/// Runs on a copy of the game's content, of which one file at a time is spoilt.
class DamagedContent : public WholeGameTest {
protected:
    DamagedContent() {
        fs::copy(Content::DefaultFolder(), _copy, fs::copy_options::recursive);
        settings.contentFolders = {_copy};
    }

    /// Mends the file before. With no text, the file is missing.
    void Spoil(const std::string& file, const std::optional<std::string>& text) {
        // The same file may be spoilt twice in a row, garbled and then missing. Putting it back
        // first means that the removal below has a file to find, so a failed removal points to a
        // wrong path.
        if (!_spoilt.empty())
            fs::copy(Content::DefaultFolder() / _spoilt, _copy / _spoilt, fs::copy_options::overwrite_existing);
        _spoilt = file;
        ASSERT_TRUE(fs::remove(_copy / file)) << file;
        if (text)
            SaveFile::Replace(_copy / file, *text);
    }

    /// Plays the first seconds of the first level. Gives all that was logged, and why the game gave up if it did.
    std::vector<std::string> TryFirstLevel() {
        std::string reason;
        try {
            Restart();
            if (Boot::StartAtScene("scn_first_house"))
                StartupWatch::Begin();
            RunFor(2);
            if (Graphics::IsAvailable())
                Graphics::Draw();
        } catch (const std::exception& failure) {
            reason = failure.what();
        }
        std::vector<std::string> lines = TakeErrors();
        std::ranges::copy(TakeWarnings(), std::back_inserter(lines));
        // Added even when it is empty, so that callers can search errors, warnings and the reason
        // for giving up in one list.
        lines.push_back(reason);
        return lines;
    }

private:
    fs::path _copy = scratch / "content";
    std::string _spoilt;
};

TEST_F(DamagedContent, AFileOfAnyKindThatIsGarbledOrMissingIsBlamedOnALine) {
    const std::string garbage = "\n\n{\xff garbage: ]\n";
    const struct {
        std::string file;
        const char* missed; ///< Is in the report when the file is missing.
        const char* blamed = ":3: ";
    } cases[] = {
        {"scenes/hud.yaml", "'hud'"},
        {"templates/PlayerHole.yaml", "'PlayerHole'"},
        {"templates/Garden.set.yaml", "yaml:[0-9]+: .*'Garden/"},
        {"deliveries/first_house.yaml", "yaml:[0-9]+: .*'first_house'"},
        {"items/kit.set.yaml", "yaml:[0-9]+: .*'kit/"},
        {"models/hole/hole.model", "yaml:[0-9]+: there is no model"},
        {"animations/cast.animation", "yaml:[0-9]+: there is no animation"},
        {"sounds/first_house.yaml", "yaml:[0-9]+: .*cue"},
        {"texts/menus.yaml", nullptr}, // A term with no text shows as its name.
        {"languages.yaml", "languages.yaml: the file is missing"},
        {"text_styles.yaml", "text_styles.yaml: the file is missing"},
        {"materials/Ground.yaml", "yaml:[0-9]+: .*'Ground'"},
        {"palettes/default.yaml", "palettes/default.yaml"},
        {"layers.yaml", "layers.yaml: the file is missing"},
        {"dialogue/opening.yaml", "yaml:[0-9]+: .*'opening'"},
        {"textures/thumbnails/first_house.png", "yaml:[0-9]+: .*png", " is not a picture"},
        {"shaders/Unlit.glsl", "yaml:[0-9]+: .*Unlit.glsl"},
        {"shaders/engine/common.glsl", "common.glsl: the file is missing"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.file);
        settings.video = test.file.ends_with(".glsl") ? EngineSettings::Video::Offscreen : EngineSettings::Video::None;
        Spoil(test.file, garbage);
        EXPECT_THAT(TryFirstLevel(), Contains(HasSubstr(test.file + test.blamed)));
        if (!test.missed)
            continue;
        Spoil(test.file, std::nullopt);
        // A missing file has no line of its own to blame. For many kinds the report therefore
        // gives the line of the YAML file that asked for it.
        EXPECT_THAT(TryFirstLevel(), Contains(ContainsRegex(test.missed)));
    }
}

using RunawayContent = WorldTest;

TEST_F(RunawayContent, WhatWouldFillTheStackOrTheMemoryIsAnError) {
    std::string doubling = "T0: {}\n", nested = "model nested\n";
    for (int level = 1; level <= 40; ++level) {
        // The alias *half repeats its anchor, so each template holds the one below it twice. T1
        // makes 3 objects, T2 makes 7, and T40 would make 2^41 - 1, over two million million, from
        // 41 short lines.
        doubling += fmt::format("T{}: {{children: [&half {{use: Doubling/T{}}}, *half]}}\n", level, level - 1);
        nested += std::string(level, ' ') + "group\n";
    }
    Content::AddFile("templates/Doubling.set.yaml", doubling);
    Content::AddFile("models/runaway.model", nested + "model vast\nbox red 1e38 1 1\n");

    const std::pair<std::string, const char*> cases[] = {
        {"{use: Doubling/T40}", "Doubling.set.yaml:[0-9]+: .*objects"},
        {"{model: nested}", "runaway.model:1: .*too deeply"},
        {"{model: vast}", "runaway.model:43: .*too large"},
        {"{QuadRenderer: {color: red" + std::string(500'000, '+') + "}}", "yaml:1: unknown colour"},
        {std::string(100'000, '['), "yaml:[0-9]+: "},
    };
    for (const auto& [object, error] : cases) {
        Load("- " + object);
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << error;
        EXPECT_THAT(errors[0].substr(0, 200), ContainsRegex(error));
    }

    // Do sets off onTouch, which calls Do twice again, so the calls would double at each depth.
    // The second press shows that the guard lets go after it has stopped the first.
    Load("- {name: Echo, ButtonTriggerEvent: {onTouch: [self.Do, self.Do]}}");
    for (int press = 0; press < 2; ++press) {
        Named<Button>("Echo").Do();
        EXPECT_THAT(TakeErrors(), Contains(ContainsRegex("'Echo'.*without end")));
    }
}

TEST_F(DamagedContent, AGameThatCannotReachItsTitleMenuGivesUpAndSaysSo) {
    const struct {
        const char* file;
        std::optional<std::string> text;
        const char* reason;
    } cases[] = {
        {"scenes/Loader.yaml", std::nullopt, "the first scene"},
        {"scenes/Loader.yaml", "- {name: Cut short}", "the title could"},
        {"scenes/titlescreen.yaml", "- {", "the title could"},
        {"scenes/titlescreen.yaml", "- {use: _Setup}", "the title menu"},
        {"scenes/hud.yaml", "- {", "'hud'"},
        {"deliveries/first_house.yaml", std::nullopt, "set-up"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.file);
        Spoil(test.file, test.text);
        EXPECT_THAT([&] { Launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr(test.reason)));
        TakeErrors();
    }
}

TEST_F(DamagedContent, WithoutTheCueBanksTemplateTheGameStillStartsAndSounds) {
    Spoil("templates/CueBank.yaml", std::nullopt);
    keepsInfo = true;
    Launch();
    // Each holds for an empty list too, so the list must also be shown to have something in it.
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("CueBank"))));
    EXPECT_FALSE(CueBank::Instance());
    EXPECT_THAT(TakeInfo(),
                IsSupersetOf({"The cue bank has loaded", "PRE AUDIO CONTROLLER INIT", "POST AUDIO CONTROLLER INIT"}));
    EXPECT_TRUE(Audio::Play("Pop").IsPlaying());
}

TEST_F(DamagedContent, WhenContinueLeadsToADamagedSceneTheTitleWorksAgain) {
    Spoil("scenes/underground.yaml", "- {Nonsense: {}}");
    DataManager::SetCurrentDelivery(1);
    Launch();
    // The second attempt starts from the title that the first one fell back to, and must give
    // exactly one error again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Press("Main/Continue");
        ASSERT_TRUE(Reaches("titlescreen"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("underground.yaml:1: ")));
    }
}

} // namespace
