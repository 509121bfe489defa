#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class Rigidbody;

/// Makes a body heard when it hits something or stops tumbling: the harder, the louder.
class ImpactSounds final : public Component {
public:
    /// What a level's ground sounds like.
    enum class GroundType { Grass, Dirt, Cement, Generic };

    CueName customSound;                   ///< A cue played with every impact.
    bool ignoreNormalImpactSounds = false; ///< Plays only `customSound`.
    float coolMax = 0.35f;                 ///< Seconds of quiet after the sound of a stopped spin.
    float collisionMax = 0.35f;            ///< Seconds of quiet after the sound of a contact.
    float threshold = 2.5f;                ///< The drop in squared spin, within one step, that counts as an impact.

    bool CanFire() const { return _coolTimer <= 0; }
    void ResetTimer() { _coolTimer = coolMax; }
    bool CanFireCollision() const { return _collisionTimer <= 0; }
    void ResetTimerCollision() { _collisionTimer = collisionMax; }

private:
    static constexpr float SETTLING_TIME = 1; ///< Things come to rest in silence when a level opens.

    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;

    /// `strength` is a squared speed.
    void Fire(int layer, float strength);

    Ref<Rigidbody> _body;
    float _coolTimer = SETTLING_TIME;
    float _collisionTimer = SETTLING_TIME;
    float _lastAngVel = 0; ///< Squared.
    int _lastLayer = 0;
};
