#pragma once

#include "levels/soup/SoupTrigger.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class Material;
class ParticleSystem;

/// Turns the hole's water into soup, and keeps track of what went into it.
class SoupManager final : public Component {
public:
    Color brothColor, seasonedColor, completeColor, secretColor, badColor;
    Ref<Material> soupMat;
    Ref<ParticleSystem> soupParticles;

    bool hasBroth = false, hasSalt = false, hasPepper = false;

    void SetBroth(bool state);
    /// Ignored without broth.
    void AddIngredient(SoupTrigger::SoupTriggerType type);
    /// Judges the soup, and forgets it.
    void ResetIngredients();
    bool GetWasLastSoupBad() const { return _wasLastSoupBad; }
    bool GetWasLastSoupSecret() const { return _wasLastSoupSecret; }

private:
    bool _wasLastSoupBad = false;
    bool _wasLastSoupSecret = false;
};
