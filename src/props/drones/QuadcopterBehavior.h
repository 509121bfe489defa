#pragma once

#include "platform/audio/CueName.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <vector>

class FallState;
class ParticleSystem;
class Renderer;
class Rigidbody;
class Spline;

/// A swallowable drone that hovers towards a target, takes its heading, and can be stunned and broken.
class QuadcopterBehavior final : public Component {
public:
    enum class MovementType { Targeted, Direct }; ///< Whether scripts or the player's remote move the target.
    enum class TravelType { Teleport, Animate, Fly };

    static constexpr const char* SFX_HONK = "Quadcopter Honk";

    // Flight
    bool isPowered = false; ///< It flies once the rotors have spun up, which takes a second.
    MovementType moveType = MovementType::Targeted;
    Ref<SceneObject> currentTarget;
    Ref<SceneObject> heldObject;             ///< Carried by fixed joints; optional.
    float hoverHeight = 4;                   ///< Held while there is no target.
    float hoverSpring = 100, hoverDamp = 10; ///< As a `Hover`'s `spring` and `damp`.
    float hoverMaxForce = 10;                ///< It sinks unless this exceeds 1.2 times its weight.
    /// The `Steering` of both its position and its heading.
    float movementSpeed = 5, movementSpeedMax = 10, movementSpeedGain = 5, movementSpeedMaxForce = 40;
    float directMovementSpeed = 0.05f; ///< Units per physics step at full input.
    /// The world box that the remote keeps the target in, so that a flight cannot leave the place or go underground.
    Vector3 directAreaMin{-1000, -1000, -1000};
    Vector3 directAreaMax{1000, 1000, 1000};

    // Looks
    std::vector<Ref<Renderer>> fanbladeRenderer; ///< The blur that stands in for the blades at speed.
    std::vector<Ref<SceneObject>> fanbladeTransforms;
    Curve fanbladeRotationCurve, fanbladeRendererCurve; ///< The blades' spin and the blur's opacity by power, 0..1.
    float fanbladeRotationSpeed = 10;                   ///< Degrees in a sixtieth of a second.
    Ref<ParticleSystem> groundParticleSystem, honkParticles;
    Ref<ParticleSystem> dustParticleSystem; ///< Optional.

    // Breaking
    Ref<SceneObject> tail, arm;              ///< Bodies that are knocked off; optional.
    bool useAlternativeBrokenPieces = false; ///< The whole drone is swapped for `brokenPieces` instead.
    std::vector<Ref<SceneObject>> brokenPieces, originalPieces;
    float explodeForce = 5; ///< The impulse that flings its pieces apart as it breaks.
    std::vector<Ref<ParticleSystem>> breakParticles;
    EventList onBreakEvent;
    bool canBeDestroyedByPolaroid = true;
    bool isBroken = false;

    // A stun eases `hoverMaxForce` to the first value, spins the target, and breaks the drone below the last.
    float _qHoverMaxForceOnStun = 30; ///< `hoverMaxForce` once the stun has eased in.
    float _qStunEaseTime = 1;         ///< Seconds of that easing.
    float _stunSpinSpeed = 20;        ///< Degrees a second.
    float _stunBreakOnYPos = 2;       ///< A world height.

    /// Moves the drone's own target to the destination, and the drone after it; `Fly` hands it the destination itself
    /// to follow instead, and a later travel leaves that place where it is. Run it on your own component. `Fly` ends
    /// long before the drone arrives; the other two leave it kinematic unless `releaseAfterTravel`. Only `Animate`
    /// takes a path.
    Routine Travel(TravelType type, Ref<SceneObject> destination, Ref<Spline> path, bool releaseAfterTravel,
                   bool useRotation);
    /// Ends an animated travel where the drone is.
    void StopAllTravel() { ++_travelStops; }
    /// Moves a `Direct` drone's target along its own axes, and turns it by `axisYRot` degrees. The target runs no more
    /// than a few units ahead of the drone, and waits for one that something holds back.
    void UpdateDirectControlTarget(Vector3 controlAxis, float axisYRot) const;
    /// Does nothing once it is broken.
    void OnBreak();
    void Stun();
    void Honk() { Honk(SFX_HONK); }
    void Honk(const CueName& sfxName);
    /// Shows the remote of a `Direct` drone.
    void Setup() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    void SpinRotors() const;
    void SetRotorAlpha(float alpha) const;
    void SteerTowards(const SceneObject& target) const;
    static Routine AnimateRoutine(Ref<QuadcopterBehavior> drone, Ref<SceneObject> destination, Ref<Spline> path,
                                  bool useRotation);
    std::vector<Ref<SceneObject>> DetachPieces();
    Routine BreakRoutine();
    Routine StunRoutine();

    Ref<Rigidbody> _r;
    Ref<SceneObject> _ownTarget; ///< The target that it was given, which travels may move.
    float poweredAmount = 0;
    Color groundParticleStartColor;
    bool _stunned = false;
    int _travelStops = 0;
};
