#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// Lets a camera's flash daze a creature or a drone, which sees stars and loses its balance.
class Stunnable final : public Component {
public:
    enum class Type { Timer, UntilCollected };

    Ref<ParticleSystem> stunParticles; ///< Optional.
    EventList onStun;                  ///< The first time only.
    bool canBeDoubleStunned = false;
    EventList onDoubleStun; ///< At each flash that finds it already stunned.
    Type _type = Type::UntilCollected;
    float stunTime = 2.5f; ///< Seconds, for `Timer`.

    void OnStun();
    void StopStun();
    void OnCollected();

    bool GetIsStunned() const { return _isStunned; }
    /// Only a `Timer` stun is timed.
    float GetTimeStunned() const { return _stunTimer; }
    bool GetUsesTime() const { return _type == Type::Timer; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { _stunLoop.Stop(); }

    void SetStunned(bool stunned);

    Sound _stunLoop;
    float _stunTimer = 0;
    bool _isStunned = false;
    bool _onStunInvoked = false;
};
