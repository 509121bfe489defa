#pragma once

#include "core/motion/SpringFloat.h"
#include "platform/scene/Component.h"

class FallState;
class ParticleSystem;

/// Scenery that the blowing tornado tears down: while the hole stays within its radius its loose parts judder towards
/// the hole, and once the tornado has worked on it long enough they are flung at the hole. A container opens its lid
/// and throws its parts out one by one as it goes. Each destruction is counted by the tornado.
class TornadoDestructable final : public Component {
public:
    enum class DestructionType { Piece, Container };
    enum class RampTime { Instant, Short, Long, Finale, Infinite };

    static constexpr float TIME_SHORT = 0.25f;
    static constexpr float TIME_LONG = 4.5f;
    static constexpr float TIME_FINALE = 7.5f;
    static constexpr float TIME_DECAY_SPEED = 0.1f; ///< The ramp falls back this many seconds a second.
    static constexpr float SHAKE_DIST = 1;
    static constexpr float SHAKE_OMEGA = 80;
    static constexpr float DESTRUCT_FORCE = 14;
    static constexpr float DESTRUCT_LIFT = 8; ///< Parts aim this high above themselves.
    static constexpr float DESTRUCT_RANDOM_TORQUE = 150;
    static constexpr float DESTRUCT_REPORT_DELAY_TIME = 0.5f;

    DestructionType type = DestructionType::Piece;
    RampTime reactTime = RampTime::Instant;
    float triggerRadius = 2; ///< On the ground.
    bool countTowardTotalDestructables = true;
    Ref<ParticleSystem> triggeredParticles;
    Ref<ParticleSystem> destructedParticles;
    std::vector<Ref<FallState>> destructedFallStates; ///< The loose parts, held frozen until they go.
    bool disableColliderOnDestructed = false;
    std::string destructCompleteSound;
    std::string destructPieceSound;
    Ref<SceneObject> containerLid; ///< With a hinge joint and its own `FallState`.
    bool reverseLidRotation = false;
    std::vector<Ref<TornadoDestructable>> mustBeDestructedFirst;
    EventList onDestructEvent;

    void OnDestructed(bool force);
    void TryForceDestruct();
    bool GetDestructed() const { return _destructed; }
    bool GetTriggered() const { return _triggered; }
    bool IsContainer() const { return type == DestructionType::Container; }
    bool GetConditionsMet() const;
    static float GetTime(RampTime time);
    float GetMyTime() const { return GetTime(reactTime); }
    float GetRampTimer() const { return _currentReactTime; }
    Vector3 GetPosition2d() const;
    void SetFallStateFreeze(bool freeze);
    void LaunchFallState(FallState& part, float additionalLift);
    void LaunchFallStates();

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdatePieceFallStates(bool triggered);
    void UpdateContainer(bool triggered);
    static void SetFreeze(FallState& part, bool freeze);

    float _currentReactTime = 0;
    bool _triggered = false;
    bool _destructed = false;
    std::vector<Vector3> _destructedFallStateStartPositions;
    Ref<SceneObject> _containerHolder;
    SpringFloat _containerLidSpring{15, 0.75f};
    float _containerFallStateLiftForce = 8;
};
