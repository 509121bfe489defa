/*
 * Makes the birds once at the start, each with a random place beside and ahead of the flock, then
 * moves them all by one shared position, `_splineT`.
 */
#include "creatures/birds/TinyBirdFlock.h"

#include "creatures/birds/TinyBird.h"
#include "platform/geometry/Spline.h"
#include "platform/math/Random.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(TinyBirdFlock, FIELDS(flockSpline, birdTemplate, numBirds, flockSpeed, randomBirdSpread,
                                         randomBirdDistance, startT));

void TinyBirdFlock::OnStart() {
    // The template is on only while it is copied; it is not in `_birds`, so it never flies itself.
    birdTemplate->SetActive(true);
    for (int i = 0; i < numBirds; ++i) {
        TinyBird& bird = *World::Instantiate(birdTemplate, Owner()).Get<TinyBird>();
        bird.positionOffset = Random::InsideUnitSphere() * randomBirdSpread;
        bird.tOffset = Random::Value() * randomBirdDistance;
        _birds.push_back(bird);
    }
    birdTemplate->SetActive(false);
    _splineT = startT;
}

void TinyBirdFlock::OnUpdate() {
    _splineT += flockSpeed * Time::Delta();
    // Restarts at exactly 0, dropping any overshoot. `startT` therefore affects only the first
    // lap.
    if (_splineT > 1)
        _splineT = 0;
    for (const Ref<TinyBird> bird : _birds)
        bird->SetPosition(*flockSpline, _splineT);
}
