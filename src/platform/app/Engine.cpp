/*
 * Brings up one run of the engine, drives its frames and tears it down. `Frame` fixes the order:
 * loads, input, physics steps, update, delayed calls and routines, animation, late update, panels,
 * presenting, and then the end-of-frame work. Objects that appear along the way are started
 * between these phases. Settings, the quit request and the abort reason sit in per-run state, so
 * the static functions reach them without an `Engine` instance.
 */
#include "platform/app/Engine.h"

#include "platform/audio/Audio.h"
#include "platform/base/PerRun.h"
#include "platform/base/Time.h"
#include "platform/content/ContentStore.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/input/pointer/PointerEvents.h"
#include "platform/math/Random.h"
#include "platform/panels/PanelHost.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/scene/internal/CallbackLists.h"
#include "platform/scene/internal/DelayedCalls.h"
#include "platform/scene/internal/Hierarchy.h"
#include "platform/scene/internal/RoutineScheduler.h"
#include "platform/scene/internal/SceneLoader.h"
#include "platform/storage/CloudSaves.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Device.h"

#include <chrono>

namespace {

struct RunState {
    EngineSettings settings;
    bool quitRequested = false;
    std::optional<std::string> abortReason;
};

/// Whatever has been made or loaded so far starts before the next phase of the frame.
void StartNewcomers() {
    // The loads go first and are repeated after each round of starts that returns true, so a scene
    // requested by a start is handled before the next phase.
    do
        PerRun<SceneLoader>().RunAdditiveLoads();
    while (PerRun<CallbackLists>().RunStarts());
}

void RunCallbacks(Callback callback) {
    StartNewcomers();
    PerRun<CallbackLists>().Run(callback);
}

void ReadInput() {
    Input::Update();
    Gestures::Update();
    PointerEvents::Update();
}

std::filesystem::path SaveFolder(const EngineSettings& settings) {
    return settings.saveFolder.empty() ? Device::UserDataDirectory(settings.title.c_str()) : settings.saveFolder;
}

} // namespace

Engine::Engine(EngineSettings settings) {
    // Stored first, because the lines below read the seed and the folders back through `Settings`.
    PerRun<RunState>().settings = std::move(settings);
    // The clocks are static, so without this reset the values of an earlier run in the same
    // process would carry over.
    Time::_clocks = {};
    Random::Seed(Settings().seed);
    try {
        PerRun<ContentStore>().Mount(Settings().contentFolders);
        Graphics::Start();
        KeyValueStore::Open(SaveFolder(Settings()));
        Audio::Start();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the run has to be ended here.
        EndRun();
        throw;
    }
}

Engine::~Engine() {
    CloudSaves::Service().Flush(); // While those who asked are still there to take the answer.
    PerRun<Hierarchy>().DestroyEverything();
    CloudSaves::Service().Flush(); // What they asked as they went.
    EndRun();
}

void Engine::Frame(float seconds) {
    auto& routines = PerRun<RoutineScheduler>();

    Time::BeginFrame(seconds);
    PerRun<SceneLoader>().RunLoads();
    StartNewcomers();
    ReadInput();
    CloudSaves::Service().Update();
    RunPhysicsSteps();
    RunCallbacks(Callback::Update);

    // Delayed calls and routines do not go through `RunCallbacks`, so what `Update` has just made
    // must be started explicitly.
    StartNewcomers();
    PerRun<DelayedCalls>().RunDue();
    routines.Resume(RoutineScheduler::Phase::Update);

    RunCallbacks(Callback::Animate);
    RunCallbacks(Callback::LateUpdate);

    RunCallbacks(Callback::Panels);
    PanelHost::EndFrame();
    Graphics::Present();

    routines.Resume(RoutineScheduler::Phase::EndOfFrame);
    PerRun<Hierarchy>().EndFrame();
    Audio::Update();

    // Tested last, so the frame in which `Abort` is called still runs to its end. The reason is
    // not cleared, so a further `Frame` would throw again.
    if (const std::optional<std::string>& reason = PerRun<RunState>().abortReason)
        throw std::runtime_error(*reason);
}

void Engine::RunPhysicsSteps() {
    StartNewcomers();
    // A frame may hold no step, one or several, as `BeginStep` decides.
    while (Time::BeginStep()) {
        RunCallbacks(Callback::PhysicsStep);
        Physics::Step();
        // After `Physics::Step`, so that waiting routines resume with this step's results, but
        // before the step is closed.
        PerRun<RoutineScheduler>().Resume(RoutineScheduler::Phase::PhysicsStep);
        Time::EndStep();
    }
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (!IsQuitRequested()) {
        const Clock::time_point now = Clock::now();
        // The time handed over is that since the previous frame began, so the first is close to 0,
        // and a frame that took 20 ms makes the next one last about 0.02 s. `now` is read before
        // the frame so that its own work counts towards the next.
        Frame(std::chrono::duration<float>(now - last).count());
        last = now;
    }
}

const EngineSettings& Engine::Settings() {
    return PerRun<RunState>().settings;
}

void Engine::RequestQuit() {
    PerRun<RunState>().quitRequested = true;
}

void Engine::Abort(std::string reason) {
    PerRun<RunState>().abortReason = std::move(reason);
}

bool Engine::IsQuitRequested() {
    return PerRun<RunState>().quitRequested;
}
