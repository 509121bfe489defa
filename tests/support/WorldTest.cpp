/*
 * Runs the real engine inside a test and steps it by hand, each frame worth 1 / fps seconds, so
 * game time passes only as the test asks. Loading, waiting and clicking all come down to
 * RunFrames. What the engine logs meanwhile is sorted into lists, and errors still in theirs at
 * the end fail the test.
 */
#include "support/WorldTest.h"

#include "platform/content/Content.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"

WorldTest::WorldTest() : scratch(_scratch.Path()) {
    // Set before Restart, so that lines logged while the engine starts are caught too.
    Log::Redirect([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error && line.find("PLATFORM NOT IMPLEMENTED") == line.npos)
            _errors.emplace_back(line);
        else if (level == Log::Level::Warning)
            _warnings.emplace_back(line);
        else if (level == Log::Level::Info && keepsInfo)
            _infos.emplace_back(line);
    });
    settings.contentFolders = ContentFolders();
    settings.saveFolder = scratch / "save";
    Restart();
}

std::vector<std::filesystem::path> WorldTest::ContentFolders() {
    const std::filesystem::path content = Content::DefaultFolder();
    return {content, content.parent_path() / "tests/content"};
}

WorldTest::~WorldTest() {
    // The engine goes first, so that what it logs while closing still counts. The callback holds
    // `this`, so it is removed before the lists die.
    _engine.reset();
    Log::Redirect({});
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged.";
}

void WorldTest::Restart() {
    _engine.emplace(settings);
}

void WorldTest::Load(std::string_view yaml) {
    const std::string name = fmt::format("test{}", ++_scenesWritten);
    Content::AddFile(fmt::format("scenes/{}.yaml", name), std::string(yaml));
    LoadScene(name);
}

void WorldTest::LoadScene(const std::string& name) {
    Scenes::Load(name);
    RunFrames();
}

void WorldTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        _engine->Frame(1 / fps);
}

void WorldTest::RunFor(float seconds) {
    RunFrames(RoundToInt(seconds * fps));
}

bool WorldTest::RunUntil(const std::function<bool()>& done, float seconds) {
    // `done` is asked before the first frame and again after the last: 4 seconds at 60 fps allow
    // 240 frames and 241 checks.
    for (int framesLeft = RoundToInt(seconds * fps); !done(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        RunFrames();
    }
    return true;
}

SceneObject& WorldTest::Named(std::string_view name) {
    // The walk over the roots is the fallback. The first match stays, even if later objects match
    // too.
    SceneObject* found = World::Find(name).Get();
    for (const Ref<SceneObject> root : World::Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            if (!found && object.MatchesPath(name))
                found = &object;
        });
    }
    if (!found)
        throw std::runtime_error(fmt::format("there is no object called '{}'", name));
    return *found;
}

void WorldTest::ClickPanel(Vector2 fromTopLeft) {
    // Panels count y from the top, the mouse from the bottom: at height 720, y 10 becomes 710.
    const Vector2 pixels{fromTopLeft.x, static_cast<float>(settings.height) - fromTopLeft.y};
    for (const InputEvent& event : {InputEvent::MouseMove(pixels), InputEvent::Mouse(MouseButton::Left, true),
                                    InputEvent::Mouse(MouseButton::Left, false)}) {
        Input::Send(event);
        for (int frame = 0; frame < 2; ++frame) {
            RunFrames();
            Graphics::Draw();
        }
    }
}
