#pragma once

#include "platform/audio/CueName.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <vector>

class ParticleSystem;
class Renderer;
class Spline;

/// A physics drone that hovers towards a target, and can be stunned and broken.
class QuadcopterBehavior final : public Component {
public:
    enum class MovementType { Targeted, Direct };
    enum class TravelType { Teleport, Animate, Fly };

    bool isPowered = false;
    MovementType moveType = MovementType::Targeted;
    Ref<SceneObject> currentTarget;
    Ref<SceneObject> heldObject; ///< Carried by fixed joints; optional.
    float hoverHeight = 4;       ///< Held while there is no target.
    float hoverSpring = 100, hoverDamp = 10, hoverMaxForce = 10;
    float movementSpeed = 5, movementSpeedMax = 10, movementSpeedMaxForce = 40, movementSpeedGain = 5;
    float directMovementSpeed = 0.05f; ///< Units per physics step at full input.

    std::vector<Ref<Renderer>> fanbladeRenderer;
    std::vector<Ref<SceneObject>> fanbladeTransforms;
    Curve fanbladeRotationCurve, fanbladeRendererCurve; ///< Spin and opacity by power, 0..1.
    float fanbladeRotationSpeed = 10;
    Ref<ParticleSystem> groundParticleSystem, dustParticleSystem, honkParticles;

    Ref<SceneObject> tail, arm; ///< Knocked off when it breaks.
    bool useAlternativeBrokenPieces = false;
    std::vector<Ref<SceneObject>> brokenPieces, originalPieces;
    float explodeForce = 5;
    std::vector<Ref<ParticleSystem>> breakParticles;
    EventList onBreakEvent;
    bool canBeDestroyedByPolaroid = true;
    bool isBroken = false;

    float _qHoverMaxForceOnStun = 30, _qStunEaseTime = 1, _stunSpinSpeed = 20, _stunBreakOnYPos = 2;

    Routine Travel(TravelType type, Ref<SceneObject> destination, Ref<Spline> path, bool releaseAfterTravel,
                   bool useRotation);
    void StopAllTravel();
    void UpdateDirectControlTarget(Vector3 controlAxis, float axisYRot);
    /// Does nothing once it is broken.
    void OnBreak();
    void Stun();
    void Honk();
    void Honk(const CueName& sfxName);
};
