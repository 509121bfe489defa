/*
 * On start this registers itself as `RM::soup` and turns the hole's water into soup. SetBroth
 * opens a soup, AddIngredient counts the seasoning and picks a target colour, and the frame update
 * eases the water towards it. ResetIngredients turns the counts into the verdict that DrinkingBird
 * reads, then clears them for the next soup.
 */
#include "levels/soup/SoupManager.h"

#include "core/RM.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "hole/substances/Water.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(SoupManager,
                   FIELDS(brothColor, seasonedColor, completeColor, secretColor, badColor, soupMat, soupParticles),
                   OPERATIONS(SetBroth, AddIngredient, ResetIngredients));
REGISTER_COMPONENT(SoupDrinker);

namespace {
constexpr int SECRET_SALT = 2, SECRET_PEPPER = 3;
constexpr float COLOR_RATE = 3; ///< Per second.
} // namespace

void SoupManager::OnStart() {
    RM::soup = this;
    RM::water->SetWaterMat(soupMat);
    RM::water->isSoup = true;
    _targetColor = brothColor;
    soupParticles->Stop();
}

void SoupManager::OnUpdate() {
    RM::water->SetWaterColor(Lerp(RM::water->GetWaterColor(), _targetColor, COLOR_RATE * Time::Delta()));
    soupParticles->Owner().SetPosition(RM::holePos);
    soupParticles->Owner().SetLocalScale(Vector3(RM::holeScale->GetScale()));
}

void SoupManager::SetBroth(bool state) {
    // Repeated calls with the same state do nothing, so they neither refill the hole nor reset the
    // colour of a seasoned soup.
    if (state == hasBroth)
        return;
    hasBroth = state;
    if (!state) {
        soupParticles->Stop();
        return;
    }
    RM::holeContents->SetWater(true);
    RM::water->SetWaterMat(soupMat);
    _targetColor = brothColor;
    soupParticles->Play();
}

void SoupManager::AddIngredient(SoupTrigger::SoupTriggerType type) {
    using enum SoupTrigger::SoupTriggerType;
    // Seasoning without broth is not counted.
    if (!hasBroth || type == broth)
        return;
    if (type == bad) {
        _isBad = true;
        _targetColor = badColor;
        return;
    }

    if (type == salt) {
        hasSalt = true;
        ++_numSalt;
    } else {
        hasPepper = true;
        ++_numPepper;
    }
    // Once bad, a soup keeps its bad colour until the reset, though salt and pepper are still
    // counted.
    if (!_isBad)
        TestSecret(hasSalt && hasPepper ? completeColor : seasonedColor);
}

void SoupManager::TestSecret(Color normalColor) {
    Log::Info("Pepper: {} Salt: {}", _numPepper, _numSalt);
    _targetColor = HasSecretSeasoning() ? secretColor : normalColor;
}

bool SoupManager::HasSecretSeasoning() const {
    // The match is exact: two salts and three peppers qualify, but a fourth pepper takes the soup
    // back to the complete colour.
    return _numSalt == SECRET_SALT && _numPepper == SECRET_PEPPER;
}

void SoupManager::ResetIngredients() {
    _wasLastSoupSecret |= HasSecretSeasoning();
    // Worked out before the flags are cleared below. Salt alone makes a bad soup, as both
    // seasonings are needed.
    _wasLastSoupBad = !hasSalt || !hasPepper || _isBad;
    Log::Info("set soup {}", _wasLastSoupBad ? "bad" : "good");
    hasSalt = hasPepper = _isBad = false;
    _numSalt = _numPepper = 0;
}
