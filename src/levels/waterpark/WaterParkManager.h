#pragma once

#include "platform/scene/Component.h"

#include <vector>

class FallState;
class FracturedObject;
class GameCutscene;
class LauncherUnique;
class Rigidbody;
class WaterWheelBehavior;

/// A firework that goes up when the castle falls.
struct ParkFirework {
    Ref<SceneObject> fireworkPrefab;
    Ref<SceneObject> fireworkLaunchPosition;
};

/// A loose piece of the castle, for the scene to throw.
struct CastlePiece {
    Ref<SceneObject> piece; ///< With a fall state and a body.
    Vector3 launchForce{};  ///< Half the speed that it is given.
};

/// The water park. Once the jet has spun the ferris wheel to the end, the wheel tears loose and is flung into the
/// castle, which bursts into its chunks; then the police launcher fires, fireworks go up, the camera moves on, the
/// flume's mountain and wheel are let go and the hole's water drains. The hole grows at once and cannot launch again.
class WaterParkManager final : public Component {
public:
    enum class WaterParkState { Idle, FerrisWheelWindup, Explosion, Destroyed };

    Ref<WaterWheelBehavior> ferrisWheel;           ///< Its wheel carries the body that is flung, and a fall state.
    std::vector<Ref<SceneObject>> ferrisWheelCars; ///< Each hangs from the wheel by a hinge, with a body of its own.
    WaterParkState _waterParkState = WaterParkState::Idle;
    Ref<SceneObject> castleHitPoint;                    ///< Where the wheel strikes, and the centre of the blast.
    Vector3 ferrisWheelBounceVector{};                  ///< The wheel's change of speed when it strikes.
    float postFireworksDelay = 3;                       ///< Seconds after the last firework.
    std::vector<Ref<FracturedObject>> fracturedObjects; ///< The castle.
    std::vector<ParkFirework> castleFireworks;          ///< Sent up in order.
    std::vector<CastlePiece> castlePieces;              ///< For `LaunchCastlePiece`; the fall throws none of them.
    Ref<GameCutscene> castleCutscene;                   ///< Optional, like the launcher and the flume.
    Ref<FallState> logFlumeMountain;                    ///< Held until the castle is down.
    Ref<WaterWheelBehavior> logFlumeWaterWheel;
    float _explosionForce = 8;       ///< An impulse on each chunk.
    float _explosionUpForce = 3;     ///< The blast is aimed as if from this far below the hit point.
    float _maxExplosionDrag = 5;     ///< The chunks' drag at the blast, falling to 0...
    float _maxExplosionDragTime = 1; ///< ...over these seconds.
    Ref<LauncherUnique> policeLauncher;
    std::vector<Ref<SceneObject>> hideOnExplode; ///< Switched off as the wheel completes.

    void OnFerrisWheelInitialBlast() { SetState(WaterParkState::FerrisWheelWindup); }
    void OnFerrisWheelComplete() { Explode(); }
    /// Once.
    void Explode();
    void SetChunkDrag(float drag);
    /// On "Default" with true; on "SelfCollision", where they pass through each other, with false.
    void SetChunkCollision(bool col);
    void LaunchCastlePiece(const CastlePiece& p);
    void SetState(WaterParkState newState) { _waterParkState = newState; }
    WaterParkState GetState() const { return _waterParkState; }

private:
    void OnStart() override;

    Routine ExplodeRoutine();
    Routine FlingWheel();
    void BurstCastle(Rigidbody& wheel);
    Routine FadeChunkDrag();
    Routine SendUpFireworks();
    void LetFlumeGo();
    Vector3 HitPosition() const;

    std::vector<Ref<Rigidbody>> _fracturedChunks;
    RoutineHandle _explodeRoutine;
};
