/*
 * Moves the main camera's holder from shot to shot, and the camera itself slightly within that
 * holder. `MoveCamera` sets the target, timer and mode flags; `OnUpdate` then either steps the
 * holder towards `_currentTarget` or, once the move is over, pins it there. Timed moves
 * interpolate from the pose and lens saved by `RememberStart`, while path and follow shots chase a
 * target that may itself be moving. The holder is placed before the shake and the lean towards the
 * screen's edges are applied, because both are local to it.
 */
#include "presentation/camera/CameraManager.h"

#include "core/Globals.h"
#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "core/motion/VrinEasing.h"
#include "core/services/NuvRumbleManager.h"
#include "hole/TeleportHole.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/effects/NuvScreenFade.h"
#include "interface/hud/NuvGameUI.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/camera/CamLookTarget.h"
#include "presentation/camera/CameraPath.h"
#include "presentation/camera/SetCollisionOnCameraMove.h"

// After the cameras have registered, and before the level hands over its shots.
REGISTER_COMPONENT(CameraManager, PRIORITY(-30), FIELDS(_useSmartCamSystem, shakeSpeed, rotAngle, rotEaseSpeed),
                   OPERATIONS(NextCamera, MoveCamera, SetMoving, PlayIntroLevel, PlayOutroChapter, PlayOutroLevel,
                              Shake, ShakeSequenceEnd),
                   OVERLOAD(GoToCamera, int), OVERLOAD(ShakeDirectional, float));

namespace {

constexpr float SWEEP_DISTANCE = 30; ///< Of the intro and the outros.
constexpr float EDGE_ZONE = 0.25f;   ///< The share of the screen's width, on each side, that turns the camera.
/// The radius kept clear round a follow shot's camera: wider than its near plane at any lens and screen shape.
constexpr float CAMERA_CLEARANCE = 0.4f;

/// 0..1. Something that takes no time is over at once.
float Progress(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

// The camera stays disabled, so it draws nothing and only carries a pose and a lens or does
// projection maths.
Camera& AddMarkerCamera(SceneObject& object) {
    Camera& camera = object.Add<Camera>();
    camera.SetEnabled(false);
    return camera;
}

} // namespace

CameraManager::Lens CameraManager::Lens::Of(const Camera& camera) {
    return {camera.fieldOfView, camera.nearClip, camera.farClip};
}

// Starts from this lens, not from the camera's present one, so a timed move can pass the same
// start with a growing `t` on each frame.
void CameraManager::Lens::BlendInto(Camera& camera, const Lens& goal, float t) const {
    camera.fieldOfView = Lerp(fieldOfView, goal.fieldOfView, t);
    camera.nearClip = Lerp(nearPlane, goal.nearPlane, t);
    camera.farClip = Lerp(farPlane, goal.farPlane, t);
}

void CameraManager::OnStart() {
    if (!RM::cameraManager)
        RM::cameraManager = this;
    // A second director would undo the first one's shake every frame.
    SetEnabled(RM::cameraManager == this);
    FindRig();
}

void CameraManager::OnUpdate() {
    if (!HasRig())
        return;
    // `SetMoving(false)` in mid-move leads to the second branch, so the holder jumps to the target
    // on the next update. After a finished move that branch runs on every frame and keeps the
    // holder on a target that moves.
    if (_currentTarget && _moving)
        StepMove();
    else if (_currentTarget)
        SnapToTarget();
    KeepOutOfWalls();

    _shakeSpring.Update();
    // Overwrites the camera's local position on every frame; an offset set elsewhere would be
    // lost.
    _activeCamera->Owner().SetLocalPosition(_shakeSpring.CurrentPos);
    TrackScreenEdges();
}

void CameraManager::FindRig() {
    _activeCamera = RM::mainCamera;
    _activeCameraHolder = RM::mainCameraHolder;
}

bool CameraManager::HasRig() const {
    return _activeCamera && _activeCameraHolder;
}

// The list of shots

bool CameraManager::IsListed(int index) const {
    return index >= 0 && index < std::ssize(_cameras);
}

Ref<ButtonToCam> CameraManager::GetListedShot() const {
    return IsListed(_index) ? _cameras[_index] : nullptr;
}

// Asks about the listed shot at the index, which need not be the current one after a move to an
// unlisted shot.
bool CameraManager::GetIsAlwaysMoving() const {
    const Ref<ButtonToCam> shot = GetListedShot();
    return shot && shot->cam && shot->cam->Owner().HasTag(FOLLOW_TAG);
}

void CameraManager::SetGameCameras(std::vector<Ref<ButtonToCam>> shots) {
    _cameras = std::move(shots);
    FindRig();
}

// With an empty list the index is stored and `MoveCamera` gets null, which does nothing. With a
// filled list, an index out of range leaves the current shot and index as they are.
void CameraManager::Setup(int newIndex) {
    if (newIndex > 0)
        Log::Warning("Starting from a non-zero cam index. Debug stuff probably");
    if (!_cameras.empty() && !IsListed(newIndex))
        return;
    _index = newIndex;
    MoveCamera(GetListedShot());
}

void CameraManager::NextCamera() {
    if (!IsListed(_index + 1)) {
        Log::Warning("no more cameras. this shouldn't be called anyway");
        return;
    }
    MoveCamera(_cameras[++_index]);
}

void CameraManager::GoToCamera(int newIndex) {
    if (!IsListed(newIndex))
        return;
    _index = newIndex;
    const Ref<ButtonToCam> shot = _cameras[newIndex];
    MoveCamera(shot);
    if (shot && !shot->silentCameraMove)
        Audio::Play("Camera Move");
}

void CameraManager::PlayIntroLevel() {
    // The shift must come before `MoveCamera`, which saves the holder's pose as the start of a
    // timed move.
    _activeCameraHolder->Translate(Vec3::LEFT * SWEEP_DISTANCE);
    MoveCamera(GetListedShot());
}

void CameraManager::PlayOutroChapter() {
    if (!HasRig())
        return;
    Camera& camera = MakeOutroCamera(Vec3::UP * SWEEP_DISTANCE);
    ButtonToCam& shot = camera.Owner().Add<ButtonToCam>();
    shot.cam = camera;
    MoveCamera(shot);
}

void CameraManager::PlayOutroLevel() {
    MakeOutroCamera(Vec3::RIGHT * SWEEP_DISTANCE);
}

Camera& CameraManager::MakeOutroCamera(Vector3 offset) {
    SceneObject& object = World::Create("New Cam");
    object.SetPose(_activeCameraHolder->Position() + offset, _activeCameraHolder->Rotation());
    Camera& camera = AddMarkerCamera(object);
    // Copying the main camera's lens leaves only the position to change during the outro.
    Lens::Of(*_activeCamera).ApplyTo(camera);
    return camera;
}

// Starting a move

void CameraManager::MoveCamera(Ref<ButtonToCam> shot) {
    std::vector<Ref<ButtonToCam>> chain;
    while (shot) {
        chain.push_back(shot);
        BeginMove(*shot);
        // This check comes before `StartPath`, so a path shot needs a `cam` of its own too,
        // although the path's camera then replaces it as the target.
        if (!CanMoveOrWarn())
            return;

        if (shot->type == CamMoveType::path)
            StartPath(*shot);
        if (shot->type != CamMoveType::cut)
            break;

        CutTo(*shot);
        // Without this check, A chaining to B and B back to A would never leave the loop. Here B
        // finds A in the chain, logs an error and ends the move at B.
        const bool loops = std::ranges::find(chain, shot->chainTo) != chain.end();
        if (loops)
            Log::Error("The shots chained to {} lead back to it", shot->chainTo->Owner().Path());
        shot = loops ? nullptr : shot->chainTo;
        if (!shot)
            OnMoveComplete();
    }
    // Saved after the cuts, so that a timed move starts where the last cut left the holder.
    if (!chain.empty())
        RememberStart();
}

void CameraManager::BeginMove(ButtonToCam& shot) {
    // The rig may not have been there in `OnStart`, so each move looks for it again while it is
    // missing.
    if (!HasRig())
        FindRig();
    for (Ref<SetCollisionOnCameraMove> reaction : World::FindAll<SetCollisionOnCameraMove>())
        reaction->OnCameraMoveStart(_index);
    if (const Ref<TeleportHole> teleport = shot.GetTeleportHole(); teleport && !teleport->dummy)
        teleport->TimedTeleport(shot.easeSpeed);
    if (RM::gameUI)
        RM::gameUI->SetRaccoonEmotion(NuvGameUI::Emote::MoveCamera);

    // `AimAt` has to run before `_lastBTC` is set, because it recognises the first move by that
    // field being null.
    _currentTarget = shot.cam;
    if (shot.cam && HasRig())
        AimAt(*shot.cam);
    _lastBTC = shot;
    // One number serves two purposes: seconds for a timed move, and a rate per second for a chase.
    // A larger `easeSpeed` thus makes a timed move slower but a chase faster.
    _movementTimer = _movementTime = _speedMod = shot.easeSpeed;
    _moving = true;
    // A follow shot also sets `_onPath`, which selects the chase in `StepMove`; `_followCam` alone
    // keeps the move from completing.
    _followCam = _onPath = shot.cam && shot.cam->Owner().HasTag(FOLLOW_TAG);

    shot.OnCameraManagerMove();
    shot.onPlay.Invoke();
}

void CameraManager::AimAt(const Camera& target) {
    const SceneObject& holder = *_activeCameraHolder;
    const SceneObject& pose = target.Owner();
    _targetClippingPlanes = {target.nearClip, target.farClip};
    _currentTrackingPoint = (pose.Position() + holder.Position()) / 2.0f;
    // Maps the angle between the two views to 0..1: the same direction gives 1, a right angle 0.5
    // and opposite directions 0.
    _cameraMovementBias = InverseLerp(-1, 1, Dot(pose.Forward(), holder.Forward()));

    // If the new shot has no `CamLookTarget`, `_currentLookTarget` keeps its value, so the gaze of
    // a smart move stays on the old point.
    _lastLookTarget = _currentLookTarget;
    if (const Ref<CamLookTarget> look = pose.Get<CamLookTarget>())
        _currentLookTarget = look->GetTarget();
    // The first move has no look point to come from, so it starts with whatever lies ahead.
    if (!_lastBTC)
        _lastLookTarget = holder.Position() + holder.Forward() * Distance(holder.Position(), _currentLookTarget);
}

// Tests each part separately so that everything missing is logged, not just the first.
bool CameraManager::CanMoveOrWarn() const {
    if (!_activeCamera)
        Log::Warning("no active cam");
    if (!_activeCameraHolder)
        Log::Warning("no active cam holder");
    if (!_currentTarget)
        Log::Warning("no new cam");
    return HasRig() && _currentTarget;
}

void CameraManager::StartPath(ButtonToCam& shot) {
    // Without a path the shot carries on as an ordinary move to its own `cam`.
    if (!shot.camPath) {
        Log::Error("The path shot {} has no camPath", shot.Owner().Path());
        return;
    }
    shot.camPath->SetTime(shot.pathTime);
    shot.camPath->SetLookTime(shot.pathLookTime);
    shot.camPath->Play(false);
    _currentTarget = shot.camPath->GetCamera();
    _onPath = true;
    _movementTime = shot.pathTime;
    // The extra `easeSpeed` seconds let the chase catch up after the path's camera has landed.
    // With a `pathTime` of 4 and an `easeSpeed` of 2, the flight ends after 4 seconds and the move
    // after 6.
    _movementTimer = shot.pathTime + shot.easeSpeed;
}

void CameraManager::CutTo(ButtonToCam& shot) {
    _activeCameraHolder->SetPose(shot.Owner().Position(), shot.Owner().Rotation());
    TargetLens().ApplyTo(*_activeCamera);
    if (shot.fadeIn && RM::screenFade)
        RM::screenFade->StartFade(true, shot.fadeInTime);
}

void CameraManager::RememberStart() {
    _lastCamPosition = _activeCameraHolder->Position();
    _lastCamRotation = _activeCameraHolder->Rotation();
    _lastLens = Lens::Of(*_activeCamera);
}

// A move, frame by frame

CameraManager::Lens CameraManager::TargetLens() const {
    // The clip planes were stored by `AimAt` from the shot's own camera. On a path the field of
    // view therefore comes from the flying camera, but the clip planes still come from the shot.
    return {_currentTarget->fieldOfView, _targetClippingPlanes.x, _targetClippingPlanes.y};
}

void CameraManager::StepMove() {
    _movementTimer -= Time::Delta();
    if (_onPath) {
        ApproachTarget();
    } else {
        // The timer counts down, so elapsed time is the difference: a move of 2 seconds with 1.5
        // left gives 0.25. An `easeSpeed` of 0 gives 1 at once, and the move completes on its
        // first step.
        const float t = Progress(_movementTime - _movementTimer, _movementTime);
        if (_useSmartCamSystem)
            EaseAlongArc(t);
        else
            EaseStraight(t);
        _lastLens.BlendInto(*_activeCamera, TargetLens(), VrinEasing::EaseInOutQuad(0, 1, t));
    }
    if (_movementTimer <= 0 && !_followCam)
        OnMoveComplete();
}

// Covers a share of the remaining gap on each frame: at a rate of 2 and 60 frames per second,
// about 3% of it. The steps shrink as the gap closes, so the last bit is left to `SnapToTarget`
// when the move completes.
void CameraManager::ApproachTarget() {
    const float step = _speedMod * Time::Delta();
    SceneObject& holder = *_activeCameraHolder;
    const SceneObject& target = _currentTarget->Owner();
    holder.SetPose(Lerp(holder.Position(), target.DrawPosition(), step),
                   Slerp(holder.Rotation(), target.Rotation(), step));
    Lens::Of(*_activeCamera).BlendInto(*_activeCamera, TargetLens(), step);
}

void CameraManager::EaseStraight(float t) {
    const SceneObject& target = _currentTarget->Owner();
    _activeCameraHolder->SetPose(Lerp(_lastCamPosition, target.Position(), VrinEasing::EaseInOutCubic(0, 1, t)),
                                 Slerp(_lastCamRotation, target.Rotation(), VrinEasing::EaseInOutQuad(0, 1, t)));
}

/// Shots that face the same way are joined by a line; shots that face each other, by a half circle.
void CameraManager::EaseAlongArc(float t) {
    const float eased = VrinEasing::EaseInOutSine(0, 1, t);
    const Vector3 pivot = _currentTrackingPoint;
    const Vector3 goal = _currentTarget->Owner().Position();
    // The pivot was fixed halfway between the two poses when the move began, while the goal is
    // read anew on each frame.
    const Vector3 onArc = pivot + Slerp(_lastCamPosition - pivot, goal - pivot, eased);
    const Vector3 onLine = Lerp(_lastCamPosition, goal, eased);
    _activeCameraHolder->SetPosition(Lerp(onArc, onLine, _cameraMovementBias));
    // The target's own rotation plays no part until the move completes and `SnapToTarget` applies
    // it.
    _activeCameraHolder->LookAt(Lerp(_lastLookTarget, _currentLookTarget, eased));
}

void CameraManager::SnapToTarget() {
    const SceneObject& target = _currentTarget->Owner();
    _activeCameraHolder->SetPose(target.DrawPosition(), target.Rotation());
}

// For follow shots only: sweeps a sphere from the camera's parent, the thing being followed, out
// to the holder and pulls the holder in to where the sphere first touches. With the holder 5 away
// and a touch at 3, it ends up 3 away. It runs after the chase, which would otherwise put the
// holder back behind the wall.
void CameraManager::KeepOutOfWalls() {
    if (!_followCam || !_currentTarget || !_lastBTC || _lastBTC->keepOutOf == LayerMask{})
        return;
    const Ref<SceneObject> followed = _currentTarget->Owner().Parent();
    if (!followed)
        return;
    const Vector3 from = followed->DrawPosition();
    const Vector3 away = _activeCameraHolder->Position() - from;
    const float length = Length(away);
    // Also keeps the division below away from a length of zero.
    if (length < CAMERA_CLEARANCE)
        return;
    const Vector3 direction = away / length;
    if (const std::optional<RayHit> wall =
            Physics::SphereCast({from, direction}, CAMERA_CLEARANCE, length, _lastBTC->keepOutOf, Triggers::Ignore))
        _activeCameraHolder->SetPosition(from + direction * wall->distance);
}

// Only a move that ends gets here. One that is interrupted by a new `MoveCamera`, or a cut that
// chains on, does not, so reactions can receive several starts before one completion.
void CameraManager::OnMoveComplete() {
    SnapToTarget();
    _moving = _onPath = false;
    for (Ref<SetCollisionOnCameraMove> reaction : World::FindAll<SetCollisionOnCameraMove>())
        reaction->OnCameraMove(_index);
}

// Turning towards the screen's edges

/// Where the hole is across the screen, in pixels; until the level plays, where the pointer is.
float CameraManager::TrackedScreenX() {
    if (!RM::levelSettings || !RM::levelSettings->GetIsPlaying())
        return RM::raycast ? RM::raycast->GetLastTouchPosition().x : static_cast<float>(Screen::Width()) / 2;

    // Seen from the holder, so that the camera's own turn and shake do not feed back.
    const Ref<Camera> existing = _activeCameraHolder->Get<Camera>();
    Camera& steady = existing ? *existing : AddMarkerCamera(*_activeCameraHolder);
    // Copied on each call, because the pixel position depends on the main camera's current lens
    // and viewport.
    steady.fieldOfView = _activeCamera->fieldOfView;
    steady.viewport = _activeCamera->viewport;
    return steady.WorldToScreenPoint(RM::holePos).x;
}

void CameraManager::TrackScreenEdges() {
    const float x = TrackedScreenX() / static_cast<float>(Screen::Width());
    // Zero across the middle half of the screen, rising to 1 at the right edge and falling to -1
    // at the left. At x = 0.875 it is 0.5, which with a `rotAngle` of 0.5 turns the camera by 0.25
    // degrees.
    const float lean = InverseLerp(1 - EDGE_ZONE, 1, x) - InverseLerp(EDGE_ZONE, 0, x);
    // A lean that is not a number must not reach the rotation: each frame's `Slerp` starts from
    // the last result, so it would never clear.
    const bool heldStill = (Globals::recordMode && Globals::disableBoundsCamTracking) || std::isnan(lean);

    SceneObject& camera = _activeCamera->Owner();
    Vector3 angles = camera.LocalEulerAngles();
    angles.y = heldStill ? 0 : lean * rotAngle;
    camera.SetLocalRotation(Slerp(camera.LocalRotation(), Euler(angles), rotEaseSpeed * Time::Delta()));
}

// Shake

void CameraManager::Shake() {
    // Displaces the spring, which then swings back; `ShakeDirectional` instead leaves its position
    // alone and sets its velocity.
    _shakeSpring.CurrentPos = {0, shakeSpeed, 0};
}

void CameraManager::ShakeDirectional(float shakeForce, Vector3 shakeDirection) {
    _shakeSpring.CurrentVelocity = shakeDirection * shakeForce;
}

void CameraManager::ShakeDirectional(float shakeForce) {
    ShakeDirectional(shakeForce, Random::OnUnitSphere());
}

void CameraManager::ShakeSequenceStart(float shakeForce, float shakeFrequency, float fadeInTime) {
    // Both ends of the range get the same force, so only the direction varies from kick to kick.
    ShakeSequenceStart(Vector2(shakeForce), shakeFrequency, fadeInTime);
}

void CameraManager::ShakeSequenceStart(Vector2 shakeForceRange, float shakeFrequency, float fadeInTime) {
    // Two routines at once would both kick the spring and share a single end flag.
    _shakeRoutine.Stop();
    _shakeRoutine = StartRoutine(ShakeSequenceRoutine(shakeForceRange, shakeFrequency, fadeInTime));
}

// Only leaves a message in two fields; the routine reads them on its next frame and fades out by
// itself.
void CameraManager::ShakeSequenceEnd(float fadeOutTime) {
    if (RM::nuvRumbleManager)
        RM::nuvRumbleManager->RumbleStopPriority();
    _waitForShakeSequenceEnd = false;
    _shakeSequenceFadeOutTime = fadeOutTime;
}

Routine CameraManager::ShakeSequenceRoutine(Vector2 forceRange, float interval, float fadeInTime) {
    _waitForShakeSequenceEnd = true;
    float sinceStart = 0, sinceEnd = 0, sinceKick = 0;
    // `sinceEnd` is still 0 when the end is first noticed, so even a fade-out of 0 seconds gets
    // one more pass, at strength 0.
    while (_waitForShakeSequenceEnd || sinceEnd <= _shakeSequenceFadeOutTime) {
        sinceStart += Time::Delta();
        float strength = Progress(sinceStart, fadeInTime);
        if (!_waitForShakeSequenceEnd) {
            sinceEnd += Time::Delta();
            // The two fades multiply. With a fade-in of 2 seconds, an end called after 1 second
            // and a fade-out of 1 second, the strength 0.25 seconds later is 0.625 * 0.75, about
            // 0.47.
            strength *= 1 - Progress(sinceEnd, _shakeSequenceFadeOutTime);
        }

        sinceKick += Time::Delta();
        if (sinceKick >= interval) {
            ShakeDirectional(Random::Range(forceRange) * strength);
            // The overshoot is dropped, so kicks fall on whole frames: an interval of 0.05 at 0.02
            // per frame gives one every 0.06 seconds.
            sinceKick = 0;
        }
        co_await NextFrame();
    }
}
