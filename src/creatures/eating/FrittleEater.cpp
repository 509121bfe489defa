/*
 * Plays a bite at random intervals while holding its snack out of the simulation, then hands the
 * snack back. OnStopEating ends the meal: it is reached from the AI's new target or from OnUpdate,
 * and it disables the component.
 */
#include "creatures/eating/FrittleEater.h"

#include "creatures/ai/AIBehavior.h"
#include "creatures/carrying/Carrying.h"
#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(FrittleEater, FIELDS(chewParticles, eating, foodObj),
                   OPERATIONS(OnAISpottedNewTarget, OnStopEating, Bite, SetNextBite));

void FrittleEater::OnStart() {
    if (chewParticles)
        chewParticles->Stop();
    SetNextBite();
    if (eating && foodObj)
        Carrying::SetHeld(*foodObj, true);
}

void FrittleEater::OnUpdate() {
    if (!eating)
        return;
    if (_timer < _nextBite) {
        _timer += Time::Delta();
    } else {
        Bite();
        _timer = 0;
        SetNextBite();
    }
    // For an eater without AI, a body that is no longer kinematic is the sign to drop the snack.
    if (!Get<AIBehavior>() && !Get<Rigidbody>()->isKinematic)
        OnStopEating();
}

void FrittleEater::SetNextBite() {
    _nextBite = Random::Range(1, 4);
}

void FrittleEater::Bite() {
    Audio::Play("Bite");
    if (chewParticles)
        chewParticles->Play();
}

void FrittleEater::OnStopEating() {
    // The exchange lets the first call through and gives repeated ones nothing to do.
    if (!std::exchange(eating, false))
        return;
    if (foodObj) {
        foodObj->Get<FallState>()->ComeLoose();
        Carrying::LetGo(*foodObj);
    }
    if (chewParticles)
        chewParticles->Stop();
    SetEnabled(false);
}
