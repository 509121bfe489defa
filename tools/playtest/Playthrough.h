#pragma once

#include "platform/base/Ref.h"
#include "playtest/MemoryUse.h"
#include "playtest/Session.h"

#include <chrono>
#include <functional>
#include <limits>

class Camera;
class FallState;
class GameCutscene;

/// A session in which the game is played. It watches every frame, takes the pictures of `--shots` (one at each camera
/// shot once it has come to rest, and one halfway through each shot of a cutscene), prints the memory of `--memory`,
/// and gives the verdict.
class Playthrough {
public:
    explicit Playthrough(const Options& options, Session::Pictures pictures = Session::Pictures::IfAsked);

    /// Starts as the game's `--scene` does, or with the title cards if the name is empty.
    void Begin(const std::string& scene);

    void RunFrame();
    void RunFor(float seconds);

    /// When a thing was last swallowed, or the camera shot or the scene last changed, in unscaled game seconds.
    float LastProgress() const { return _lastProgress; }
    double WallSeconds() const;
    /// Warning and error lines that the game has logged, but for those of normal play.
    int Faults() const { return _session.Faults(); }
    static double PeakMiB();

    /// Does nothing without `--shots`. With them, it also prints each text of the interface that the screen's edge
    /// cuts or that has shrunk below the smallest type, and each part of the interface that overlaps another or hides
    /// the hole or a boss.
    void Photograph(std::string_view label);

    /// Runs `play`, which throws if it loses, and prints the closing line of JSON with `moreFields` in it.
    bool Judge(const std::function<void()>& play, const std::function<std::string()>& moreFields = {});

    const Options& options;
    /// In unscaled game seconds: the robot gives up on a run that goes on past it.
    float timeLimit = std::numeric_limits<float>::infinity();
    /// Called once the camera has come to rest on each new shot.
    std::function<void()> onShot;

private:
    void WatchSwallowing();
    void WatchBodies();
    void WatchCamera();
    void WatchCutscene();
    void WatchMemory();
    void ReportMemory() const;
    static void ReportTexts(std::string_view picture);

    Session _session;
    std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
    std::set<Ref<FallState>> _swallowed; ///< Those still there, so that a long run does not keep the rest.
    int _swallowedCount = 0;
    std::string _scene;
    Ref<Camera> _shot;
    float _lastProgress = 0;
    float _restingSince = 0;
    bool _shotSeen = false;
    Ref<GameCutscene> _cutscene;
    float _cutsceneSince = 0;      ///< In game seconds, which the cutscene's hold times count in.
    std::size_t _cutsceneShot = 0; ///< The next of its shots to picture.
    int _pictures = 0;
    std::uint64_t _stateHash = 0; ///< Of the poses in the last frame that had bodies.
    /// For `--memory`: the scene that is being measured, since when, and what it held on arrival and at most.
    struct {
        std::string scene;
        float since = 0, nextHeapReading = 0;
        MemoryUse arrival, most;
    } _memory;
};
