#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/scene/Component.h"

#include <vector>

class ButtonToCam;
class Camera;

/// The level's camera director. It carries the camera holder from shot to shot, and adds two small motions of the main
/// camera within it: the shake, and a slight turn towards the hole when that nears a side of the picture.
class CameraManager final : public Component {
public:
    /// On a shot's camera: the director chases it for as long as it is current, and the move never completes.
    static constexpr const char* FOLLOW_TAG = "alwaysmoving";

    bool _useSmartCamSystem = false; ///< Timed moves are arcs that face the shots' look points.
    float shakeSpeed = -0.075f;      ///< Height to which `Shake` jolts the camera.
    float rotAngle = 0.5f;           ///< Largest turn towards the hole, in degrees.
    float rotEaseSpeed = 1.5f;       ///< Rate of that turn, per second.

    // The level's list of shots. Only `Setup`, `NextCamera` and `GoToCamera(int)` change the index.

    void SetGameCameras(std::vector<Ref<ButtonToCam>> shots);
    void Setup(int newIndex);
    void NextCamera();
    /// With the move's sound, unless the shot is silent.
    void GoToCamera(int newIndex);
    void GoToCamera(Ref<ButtonToCam> shot) { MoveCamera(shot); }
    /// Starts a move to any shot, listed or not, from wherever the holder is.
    void MoveCamera(Ref<ButtonToCam> shot);

    int GetIndex() const { return _index; }
    const std::vector<Ref<ButtonToCam>>& GetCameras() const { return _cameras; }
    /// The listed shot at the index, if there is one.
    Ref<ButtonToCam> GetListedShot() const;
    /// The last shot moved to, listed or not.
    Ref<ButtonToCam> GetLastBTC() const { return _lastBTC; }
    Ref<Camera> GetCurrentTarget() const { return _currentTarget; }
    bool CompareCamera(Ref<Camera> camera) const { return _currentTarget == camera; }
    /// Also true for as long as a follow shot is current.
    bool GetMoving() const { return _moving; }
    void SetMoving(bool moving) { _moving = moving; }
    bool GetIsAlwaysMoving() const;

    /// Sweeps in from the left onto the listed shot.
    void PlayIntroLevel();
    /// Rises out of the level.
    void PlayOutroChapter();
    /// Only leaves a camera named "New Cam" to the right of the picture.
    void PlayOutroLevel();

    // Shake

    void Shake();
    /// Replaces the shake's velocity.
    void ShakeDirectional(float shakeForce, Vector3 shakeDirection);
    /// In a random direction.
    void ShakeDirectional(float shakeForce);
    /// Kicks every `shakeFrequency` seconds until `ShakeSequenceEnd`.
    void ShakeSequenceStart(float shakeForce, float shakeFrequency, float fadeInTime);
    void ShakeSequenceStart(Vector2 shakeForceRange, float shakeFrequency, float fadeInTime);
    void ShakeSequenceEnd(float fadeOutTime);
    /// From its start to the end of its fade-out.
    bool GetShakeSequenceRunning() const { return bool(_shakeRoutine); }

private:
    /// A camera's field of view and clip planes.
    struct Lens {
        float fieldOfView = 0, nearPlane = 0, farPlane = 0;

        static Lens Of(const Camera& camera);
        void ApplyTo(Camera& camera) const { BlendInto(camera, *this, 0); }
        void BlendInto(Camera& camera, const Lens& goal, float t) const;
    };

    void OnStart() override;
    void OnUpdate() override;

    void FindRig();
    bool HasRig() const;
    bool IsListed(int index) const;
    void BeginMove(ButtonToCam& shot);
    void AimAt(const Camera& target);
    bool CanMoveOrWarn() const;
    void StartPath(ButtonToCam& shot);
    void CutTo(ButtonToCam& shot);
    void RememberStart();
    void OnMoveComplete();
    Camera& MakeOutroCamera(Vector3 offset);

    Lens TargetLens() const;
    void StepMove();
    void ApproachTarget();
    void EaseStraight(float t);
    void EaseAlongArc(float t);
    void SnapToTarget();
    void KeepOutOfWalls();
    float TrackedScreenX();
    void TrackScreenEdges();

    Routine ShakeSequenceRoutine(Vector2 forceRange, float interval, float fadeInTime);

    std::vector<Ref<ButtonToCam>> _cameras;
    int _index = 0;
    Ref<ButtonToCam> _lastBTC;

    Ref<Camera> _activeCamera;
    Ref<SceneObject> _activeCameraHolder;
    Ref<Camera> _currentTarget; ///< The shot's camera, or the flying camera of its path.

    bool _moving = false;
    bool _onPath = false;    ///< The move closes in at `_speedMod` instead of keeping to a timed curve.
    bool _followCam = false; ///< The move never completes.
    float _speedMod = 1;     ///< Per second.
    float _movementTime = 1;
    float _movementTimer = 0; ///< Seconds left.

    Vector3 _lastCamPosition{};
    Quaternion _lastCamRotation{};
    Lens _lastLens;
    Vector2 _targetClippingPlanes{};
    Vector3 _currentTrackingPoint{}; ///< What an arc swings about.
    float _cameraMovementBias = 1;   ///< 1 flattens the arc into a line.
    Vector3 _lastLookTarget{}, _currentLookTarget{};

    SpringVector3 _shakeSpring{20, 0.4f};
    RoutineHandle _shakeRoutine;
    bool _waitForShakeSequenceEnd = true;
    float _shakeSequenceFadeOutTime = 0;
};
