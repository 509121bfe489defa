/*
 * Moves a log along a spline with a state machine that is driven partly by signals and partly by
 * its own update. The wheel's signals start the chain, feed its progress and begin the slide; the
 * slide and the final stretch then advance with time on one shared counter. In each frame Step may
 * change the state and returns a progress, which OnUpdate turns into a pose. After the throw the
 * pose is no longer written, and physics moves the log.
 */
#include "levels/waterpark/LogFlumeManager.h"

#include "core/RM.h"
#include "core/util/Extensions.h"
#include "hole/FallState.h"
#include "levels/waterpark/LogFlumeTrackPiece.h"
#include "platform/content/Enumeration.h"
#include "platform/geometry/Spline.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"
#include "props/photos/PolaroidCamera.h"
#include "props/water/WaterWheelBehavior.h"

REGISTER_COMPONENT(LogFlumeManager,
                   FIELDS(log, waterWheel, currentState, logSlideSpeed, moveCameraOnWaterWheelStart,
                          moveCameraOnLogLaunch, trackSpline, trackRangeChain, trackRangeSlide, trackRangeStuck,
                          trackRangeFinal, trackPiece, preTrackDripParticles, postTrackDripParticles,
                          postTrackWaterVolume, logLaunchForce, polaroidCam, photoShootThreshold),
                   OPERATIONS(SetBrokenTrackPieceState, SetState, OnWaterWheelStart, OnWaterWheelComplete,
                              OnTrackPieceFixed));

void LogFlumeManager::OnStart() {
    // The update uses these four without a test. Leaving before the subscriptions also means that
    // no signal can change the state of a flume that stands still.
    if (!log || !waterWheel || !trackSpline || !trackPiece) {
        Log::Error("{}: a flume needs its log, wheel, track and broken piece, and stands still without them",
                   Owner().Path());
        SetEnabled(false);
        return;
    }
    _logRigidbody = log->Get<Rigidbody>();
    waterWheel->OnWheelRotationComplete.Subscribe(*this, [this] { OnWaterWheelComplete(); });
    waterWheel->UpdateWheelProgress.Subscribe(*this, [this](float progress) { UpdateWheelProgress(progress); });
    waterWheel->OnInitialBlast.Subscribe(*this, [this] { OnWaterWheelStart(); });
    trackPiece->OnTrackFixed.Subscribe(*this, [this] { OnTrackPieceFixed(); });
    SetBrokenTrackPieceState(false);
}

void LogFlumeManager::SetBrokenTrackPieceState(bool trackPieceConnected) {
    Extensions::SetPlaying(postTrackDripParticles, trackPieceConnected);
    Extensions::SetPlaying(preTrackDripParticles, !trackPieceConnected);
    if (postTrackWaterVolume)
        postTrackWaterVolume->SetActive(trackPieceConnected);
}

void LogFlumeManager::SetState(LogFlumeState newState) {
    Log::Info("Log Flume State changed to: {}", EnumName(newState));
    currentState = newState;
}

void LogFlumeManager::OnWaterWheelStart() {
    SetState(LogFlumeState::Chain);
    if (moveCameraOnWaterWheelStart)
        RM::cameraManager->NextCamera();
}

void LogFlumeManager::OnUpdate() {
    const float t = Step();
    // The state is read after Step, which may have changed it, so `t` applies to the new state's
    // range. In the frame of the throw that is `Complete`, and the freed log is not put back on
    // the track.
    if (currentState != LogFlumeState::Complete)
        UpdateLogPosition(currentState, t);
}

float LogFlumeManager::Step() {
    switch (currentState) {
    case LogFlumeState::Chain: return waterWheelProgress;
    case LogFlumeState::Slide: {
        const float t = Slide();
        // This frame still places it by the slide's progress, so it stands at the end of the stuck stretch.
        if (t >= 1)
            SetState(LogFlumeState::Stuck);
        return t;
    }
    case LogFlumeState::Stuck:
        // Asked in every frame instead of waiting for the signal, so a piece mended before the log
        // arrives still counts.
        if (trackPiece->GetTrackFixed()) {
            SetState(LogFlumeState::Final);
            // The counter still holds the slide's 1 or more. Left so, the final stretch would be
            // over in its first frame.
            logSlideProgress = 0;
        }
        return 0;
    case LogFlumeState::Final: {
        const float t = Slide();
        // The end is tested before the photo, so a long frame that steps from 0.74 to 1 throws the
        // log without a picture.
        if (t >= 1)
            LaunchLog();
        else if (t >= photoShootThreshold && polaroidCam && polaroidCam->GetCanShoot())
            polaroidCam->DoTakePhoto();
        return t;
    }
    case LogFlumeState::Initial:
    case LogFlumeState::Complete: return 0;
    }
    return 0;
}

float LogFlumeManager::Slide() {
    logSlideProgress += logSlideSpeed * Time::Delta();
    return logSlideProgress;
}

void LogFlumeManager::LaunchLog() {
    if (const Ref<FallState> fallState = log->Get<FallState>())
        fallState->freezeUntilCamera = 0;
    // A kinematic body ignores forces, so it has to be freed before the push.
    _logRigidbody->isKinematic = false;
    _logRigidbody->AddForce(log->Forward() * logLaunchForce, ForceMode::VelocityChange);
    SetState(LogFlumeState::Complete);
    if (moveCameraOnLogLaunch)
        RM::cameraManager->NextCamera();
}

Vector2 LogFlumeManager::RangeOf(LogFlumeState state) const {
    switch (state) {
    case LogFlumeState::Chain: return trackRangeChain;
    case LogFlumeState::Slide: return trackRangeSlide;
    case LogFlumeState::Stuck: return trackRangeStuck;
    case LogFlumeState::Final: return trackRangeFinal;
    case LogFlumeState::Initial:
    case LogFlumeState::Complete: break;
    }
    return {};
}

void LogFlumeManager::UpdateLogPosition(LogFlumeState state, float t) {
    const Vector2 range = RangeOf(state);
    // A range of 0.2 to 0.6 with `t` at 0.5 gives 0.4. The progress can overshoot, and the clamp
    // then holds a `t` of 1.03 at 0.6.
    const float p = Lerp(range.x, range.y, Clamp01(t));
    log->SetPose(trackSpline->PositionAt(p), trackSpline->OrientationAt(p));
}
