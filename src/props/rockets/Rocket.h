#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// A firework with a fuse, which burns only above ground.
class Rocket final : public Component {
public:
    float fuseTime = 5; ///< Seconds.
    Ref<ParticleSystem> fuseParticles, unlightParticles;
    EventList onRocketExplode;

    bool lit = false;
    bool litButDontUpdate = false; ///< It was burning when it sank into the hole.
    bool exploded = false;

    void Light();
    void Unlight();
    bool GetLit() const { return lit || litButDontUpdate; }
    /// The firework that the hole launched in its place has gone off.
    void HoleExplode();
    void Cleanup();
};
