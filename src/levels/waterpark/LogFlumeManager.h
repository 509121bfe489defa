#pragma once

#include "platform/scene/Component.h"

class LogFlumeTrackPiece;
class ParticleSystem;
class PolaroidCamera;
class Rigidbody;
class Spline;
class WaterWheelBehavior;

/// The log flume. The jet turns its wheel, which hauls the log up the chain; when the wheel is done the log slides
/// down and sticks at the broken piece. Once the jet has pushed the piece back into place, the log runs on past the
/// instant camera and is thrown off the end.
///
/// Each stretch is a range of the track's parameters, from x to y.
class LogFlumeManager final : public Component {
public:
    enum class LogFlumeState { Initial, Chain, Slide, Stuck, Final, Complete };

    Ref<SceneObject> log; ///< With a body, and a fall state that holds it until the throw.
    Ref<WaterWheelBehavior> waterWheel;
    float waterWheelProgress = 0; ///< As the wheel last told it, 0 to 1.
    LogFlumeState currentState = LogFlumeState::Initial;
    float logSlideSpeed = 1;    ///< Of the slide's and the final stretch's progress, a second.
    float logSlideProgress = 0; ///< Through the slide or the final stretch, 0 to 1.
    bool moveCameraOnWaterWheelStart = true;
    bool moveCameraOnLogLaunch = true;
    Ref<Spline> trackSpline;
    Vector2 trackRangeChain{}, trackRangeSlide{}, trackRangeStuck{}, trackRangeFinal{};
    Ref<LogFlumeTrackPiece> trackPiece;
    Ref<ParticleSystem> preTrackDripParticles;  ///< Drips before the gap while it is open; optional.
    Ref<ParticleSystem> postTrackDripParticles; ///< Drips after it once it is mended; optional.
    Ref<SceneObject> postTrackWaterVolume;      ///< Shown once it is mended; optional.
    float logLaunchForce = 3;                   ///< A speed.
    Ref<PolaroidCamera> polaroidCam;            ///< Optional.
    float photoShootThreshold = 0.75f;          ///< Of the final stretch's progress.

    void SetBrokenTrackPieceState(bool trackPieceConnected);
    void SetState(LogFlumeState newState);
    void OnWaterWheelStart();
    void UpdateWheelProgress(float progress) { waterWheelProgress = progress; }
    void OnWaterWheelComplete() { SetState(LogFlumeState::Slide); }
    void OnTrackPieceFixed() { SetBrokenTrackPieceState(true); }
    /// At the start of the track for `Initial` and `Complete`, else at `t` (0 to 1) through that state's stretch.
    void UpdateLogPosition(LogFlumeState state, float t);

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Moves the state on, and returns how far through its stretch the log is.
    float Step();
    float Slide();
    void LaunchLog();
    Vector2 RangeOf(LogFlumeState state) const;

    Ref<Rigidbody> _logRigidbody;
};
