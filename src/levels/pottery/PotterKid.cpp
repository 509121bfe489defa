/*
 * Makes a kid bark when the hole comes within range of a listed spot. OnUpdate runs down a timer
 * that allows the next bark, then checks the spots, unless the hole is hidden. OnBark plays the
 * effects, tells the listeners and sets the timer again.
 */
#include "levels/pottery/PotterKid.h"

#include "core/RM.h"
#include "hole/HoleScale.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"

REGISTER_RECORD(PotterKidBarkSpot, FIELDS(worldPosition, size, onlyUseOnce, used));
REGISTER_COMPONENT(PotterKid,
                   FIELDS(barkSpots, _barkSpotThreshold, barkMinTime, barkTime, barkParticles, barkSFX, useAnimation,
                          startDisabled, barkEvent),
                   OPERATIONS(OnBark));

void PotterKid::OnStart() {
    barkParticles->looping = false;
    _anim = Get<Animation>();
    if (startDisabled)
        Owner().SetActive(false);
}

void PotterKid::OnUpdate() {
    _barkTimer -= Time::Delta();
    if (_barkTimer <= 0)
        _canBark = true;
    if (RM::holeScale->GetIsHidden())
        return;

    for (PotterKidBarkSpot& spot : barkSpots) {
        // A threshold of 1 and a size of 2 give a radius of 2 units.
        if (spot.used || Length(RM::holePos - spot.worldPosition) >= _barkSpotThreshold * spot.size)
            continue;
        if (_canBark)
            OnBark();
        spot.OnUse();
    }
}

void PotterKid::OnBark() {
    barkParticles->Play();
    Audio::Play(barkSFX);
    if (useAnimation) {
        // Looked up here as well, in case a bark is called for before OnStart has run.
        if (!_anim)
            _anim = Get<Animation>();
        _anim->Play("PotterKidBark");
    }
    barkEvent.Invoke();
    _canBark = false;
    // By default the next bark is possible after 1.66 to 1.99 seconds.
    _barkTimer = barkMinTime + Random::Range(barkTime);
}
