#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

class ParticleSystem;
class RocketProjectile;

/// A firework with a fuse, which burns only above ground. Touching something tagged "flammable" lights it. The hole
/// launches one that it swallows alight; its water puts one out, or sets it off if it is electrified.
class Rocket final : public Component {
public:
    float fuseTime = 5; ///< Seconds.
    Ref<ParticleSystem> fuseParticles;
    Ref<ParticleSystem> unlightParticles; ///< Optional.
    EventList onRocketExplode;

    bool lit = false;
    bool litButDontUpdate = false; ///< It was burning when it sank into the hole.
    bool exploded = false;

    void Light();
    void Unlight();
    bool GetLit() const { return lit || litButDontUpdate; }
    /// The firework that the hole launched in its place has gone off: the hole lets go of this one.
    void HoleExplode();
    /// Destroys it a few seconds from now.
    void Cleanup();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnContactEnter(const Contact& contact) override;
    void OnDisable() override { fuseSound.Stop(); }

    void UpdateLit();
    void UpdateUnlit();
    bool HasSunk() const;
    bool IsInHoleWater() const;
    void StopFuse();
    void Explode(bool inPlace);
    /// Once it has gone off, it is no longer the hole's to keep or to throw.
    void LeaveTheHole();

    float fuseTimer = 0;
    Sound fuseSound;
};
