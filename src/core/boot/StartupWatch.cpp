#include "core/boot/StartupWatch.h"

#include "core/RM.h"
#include "core/boot/GameLoaderScreens.h"
#include "interface/title/NuvTitleScreen.h"
#include "platform/app/Engine.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"

// After the loader, whose start sets the title cards going.
REGISTER_COMPONENT(StartupWatch, PRIORITY(1000));

namespace {

/// Enough for a scene to load, bring up the HUD and open its menu.
constexpr int SETTLING_FRAMES = 4;

/// Empty when the player has something to play with.
std::string FindWhatIsMissing() {
    if (Scenes::ActiveName().empty())
        return "the first scene";
    if (Scenes::ActiveName() == "Loader")
        return "the title";
    if (!RM::sceneManager || !RM::raycast)
        return "the game's set-up";
    if (!RM::screenFade)
        return "the scene 'hud'";
    if (Scenes::ActiveName() == "titlescreen" && !(RM::titleScreen && RM::titleScreen->titleScreenHolder->IsActive()))
        return "the title menu";
    return "";
}

} // namespace

void StartupWatch::Begin() {
    SceneObject& object = World::Create("_StartupWatch");
    object.KeepAcrossScenes();
    object.Add<StartupWatch>();
}

Routine StartupWatch::WatchRoutine() {
    for (const Ref<GameLoaderScreens> loader = World::Find<GameLoaderScreens>(); loader && loader->IsUnderWay();)
        co_await NextFrame();
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame)
        co_await NextFrame();

    if (const std::string missing = FindWhatIsMissing(); !missing.empty())
        Engine::Abort(missing + " could not be loaded, as a content file is damaged or missing.");
    Owner().Destroy();
}
