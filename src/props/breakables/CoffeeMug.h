#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// Crockery: it shatters on a hard knock, but never on its way into the hole.
class CoffeeMug final : public Component {
public:
    float groundBreakTolerance = 5; ///< The speed that breaks it against the ground.
    float breakTolerance = 9;       ///< Against anything else.
    float delayBeforeBreakable = 1; ///< Seconds, for the scene to settle.
    Ref<ParticleSystem> breakParticles;
    CueName breakSound{"Wood Break"};

    void SetBreakable() { _breakable = true; }
    void Break();

private:
    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;

    bool _breakable = false;
    bool _broken = false;
};
