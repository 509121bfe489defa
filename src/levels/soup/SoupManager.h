#pragma once

#include "levels/soup/SoupTrigger.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class Material;
class ParticleSystem;

/// Turns the hole's water into soup, and keeps track of what went into it.
/// A good soup has salt, pepper and nothing bad.
class SoupManager final : public Component {
public:
    Color brothColor, seasonedColor, completeColor, secretColor, badColor;
    Ref<Material> soupMat;
    Ref<ParticleSystem> soupParticles; ///< Follow the hole while it holds broth.

    bool hasBroth = false, hasSalt = false, hasPepper = false;

    void SetBroth(bool state);
    /// Ignored without broth.
    void AddIngredient(SoupTrigger::SoupTriggerType type);
    /// Judges the soup, and forgets it.
    void ResetIngredients();
    bool GetWasLastSoupBad() const { return _wasLastSoupBad; }
    /// Stays true once any soup has had the secret recipe's seasoning.
    bool GetWasLastSoupSecret() const { return _wasLastSoupSecret; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void TestSecret(Color normalColor);
    bool HasSecretSeasoning() const;

    Color _targetColor;
    int _numSalt = 0, _numPepper = 0;
    bool _isBad = false;
    bool _wasLastSoupBad = false;
    bool _wasLastSoupSecret = false;
};

/// Marks whoever the soup is for.
class SoupDrinker final : public Component {};
