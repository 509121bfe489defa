/*
 * Queues requests for scenes and carries them out in separate passes for single and additive
 * loads. A load fetches its scene, holds until activation is allowed, builds the objects, clears
 * the old scene if it is a single load, and awakens the new objects. The caller follows all this
 * through the shared SceneLoad, which ends as done even when it failed.
 */
#include "platform/scene/internal/SceneLoader.h"

#include "platform/audio/Audio.h"
#include "platform/base/PerRun.h"
#include "platform/content/ContentStore.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/scene/internal/Hierarchy.h"

namespace {

constexpr float HELD_PROGRESS = 0.9f;

} // namespace

std::shared_ptr<SceneLoad> SceneLoader::Request(std::string name, LoadMode mode) {
    return _pending.emplace_back(Pending{std::move(name), mode, std::make_shared<SceneLoad>()}).load;
}

void SceneLoader::Run(LoadMode mode) {
    // A single load asked for by the scene being loaded waits for the next frame.
    const std::size_t asked = _pending.size();
    // Additive loads asked for during the pass still run in it. Each entry is copied, since a new
    // request may move the vector.
    for (std::size_t i = 0; i < (mode == LoadMode::Single ? asked : _pending.size()); ++i)
        if (_pending[i].mode == mode)
            Advance(Pending(_pending[i]));
    std::erase_if(_pending, [](const Pending& pending) { return pending.load->done; });
}

void SceneLoader::Advance(const Pending& pending) {
    SceneLoad& load = *pending.load;
    try {
        PerRun<ContentStore>().Scene(pending.name);
        load.progress = HELD_PROGRESS;
        // The load is not marked as done, so it stays queued and is tried again in the next pass
        // of its mode.
        if (!load.allowActivation)
            return;
        Activate(pending);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        load.failed = true;
    }
    load.progress = 1;
    load.done = true;
}

void SceneLoader::Activate(const Pending& pending) {
    // Building comes first, and is all that can fail, so that a faulty file costs nothing.
    const std::vector<Ref<SceneObject>> roots = ObjectBuilder::BuildScene(PerRun<ContentStore>().Scene(pending.name));

    if (pending.mode == LoadMode::Single) {
        // The new roots are still dormant, and DestroyScene passes over dormant roots, so they
        // survive this.
        PerRun<Hierarchy>().DestroyScene();
        Audio::OnSceneUnloaded();
        unloaded.Emit();
        // The names change before Awaken, so an OnCreate in the new scene already sees them.
        activeName = pending.name;
        addedNames.clear();
    } else {
        addedNames.push_back(pending.name);
    }
    PerRun<Hierarchy>().Awaken(roots);

    // Listeners are told after the scene's OnCreate and OnEnable callbacks have run.
    loaded.Emit(pending.name, pending.mode);
}

namespace Scenes {

bool Exists(std::string_view name) {
    return PerRun<ContentStore>().HasScene(name);
}

// Nothing is loaded yet on return; the request waits for a pass of its mode.
void Load(std::string name, LoadMode mode) {
    LoadAsync(std::move(name), mode);
}

std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode) {
    return PerRun<SceneLoader>().Request(std::move(name), mode);
}

Signal<>& Unloaded() {
    return PerRun<SceneLoader>().unloaded;
}

const std::string& ActiveName() {
    return PerRun<SceneLoader>().activeName;
}

bool IsLoaded(std::string_view name) {
    return name == ActiveName() || std::ranges::count(PerRun<SceneLoader>().addedNames, name) > 0;
}

Signal<const std::string&, LoadMode>& Loaded() {
    return PerRun<SceneLoader>().loaded;
}

} // namespace Scenes
