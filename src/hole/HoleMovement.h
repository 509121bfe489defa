#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

#include <optional>
#include <vector>

class ParticleSystem;
class Renderer;
class Rigidbody;

/// Moves the hole over the ground. A hidden, frictionless ball is pulled towards the target or pushed by the stick, and
/// the hole sits where the ball is: so it lags softly behind the hand, and slides along whatever blocks it.
class HoleMovement final : public Component {
public:
    enum class MovementType { Follow, Direct };
    enum class ColorUpdate { SinglePoint, Averaged };

    static constexpr float HEIGHT_DIF = -0.375f; ///< The root's height above the ground.
    static constexpr float MAX_VELOCITY = 17.5f; ///< Units per second.

    LayerMask layerMaskGround = LayerMask::Of(8);
    float modTime = 2.1f;                     ///< Seconds over which the pull builds up after `ResetMod`.
    float _physSpeed = 120;                   ///< Acceleration per unit of distance from the target.
    float _physDrag = 16;                     ///< Per second.
    float _physStopMovingThreshold = 0.0798f; ///< No pull this near the target.
    float _physPadding = 0.15f;               ///< Added to the ball's diameter, in hole radii.
    bool _useRaycastBlocker = false;          ///< Also keeps the target itself clear of blockers.
    bool _limitVelocity = true;
    float directMoveSpeed = 5;      ///< Acceleration at full stick.
    float directSpeedScale = 0.45f; ///< How much harder the stick pushes for each unit of radius.

    Ref<Renderer> holeRenderer;
    Ref<ParticleSystem> holeDragParticleRenderer; ///< The dust trail.
    float dustPerUnit = 3;                        ///< Puffs for each unit travelled.
    bool updateColor = true;                      ///< Tints the lip and the dust like the ground.
    ColorUpdate colorUpdateType = ColorUpdate::SinglePoint;
    float holeColorSpeed = 3; ///< Per second.

    int numLastPositions = 5; ///< Past positions, one a move, that give its direction of travel; at least 1.
    int maxWaypoints = 10;
    float timeBetweenWaypoints = 0.1f; ///< Seconds.

    /// Puts the hole where its ball is. The hole stands still in frames in which nothing calls this.
    void UpdateMoveHole();
    /// Begins a drag at that point of the ground.
    void StartMoveTarget(Vector3 point);
    /// Goes on with a drag: the target moves as far as `point` has, but stays on screen.
    void UpdateCurrentTarget(Vector3 point);
    /// From now on a drag's target is the dragged point itself.
    void StickToMouse(Vector3 point);
    void SetCurrentTarget(Vector3 point) { _currentTarget = point; }
    Vector3 GetCurrentTarget() const { return _currentTarget; }
    void StopMoving();
    void TeleportTo(Vector3 point);

    void DisableMovement(bool disabled);
    bool GetDisableMovement() const { return _disableMovement; }
    /// Lets the pull build up again from nothing.
    void ResetMod() { _modTimer = modTime; }
    void UpdateStunMovement() { _modTimer = modTime / 2; }

    /// Where the hole was that many samples ago, or where it is if the trail is shorter.
    Vector3 GetHoleWaypoint(int index) const;
    const std::vector<Vector3>& GetHoleWaypoints() const { return _holeWaypoints; }
    Vector3 GetHoleMovementDirection() const;
    /// The hidden ball's body, once the hole has started.
    Ref<Rigidbody> GetRigidbody() const { return _physRigidbody; }

    void SetHoleDarkenAmount(float amount);
    /// The ground's colour around the hole. Only `Averaged` keeps it up to date.
    Color GetCurrentColor() const { return _easedColor; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    void CreateMover();
    void UpdateRamp();
    void FixToGround();
    void UpdateColor();
    std::optional<Color> SampleGround() const;
    void UpdateTrail();
    Vector3 FollowAcceleration() const;
    Vector3 StickAcceleration() const;
    void KeepTargetOffBlockers();
    void KeepTargetOnScreen();

    Ref<Rigidbody> _physRigidbody;
    Vector3 _currentTarget{};
    Vector3 _lastPosition{};
    Vector3 _inputTarget{};  ///< The dragged point when the drag began.
    Vector3 _moveStartPos{}; ///< The hole's position when the drag began.
    float _mod = 1;          ///< Scales the pull.
    float _modTimer = 3;
    bool _disableMovement = false;
    Color _easedColor = Color::CLEAR;
    std::vector<Vector3> _lastPositions; ///< Newest first.
    std::vector<Vector3> _holeWaypoints; ///< Newest first.
    float _waypointTimer = INFINITE;
};
