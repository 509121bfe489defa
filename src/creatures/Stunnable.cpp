/*
 * Carries a stun from its start to its end, which comes by clock or by collection. OnStun starts
 * the effects and StopStun ends them, and both go through SetStunned, which resets the timer and
 * switches the hover stabilizer, if there is one. OnStart listens to the FallState on the same
 * object, which must therefore exist.
 */
#include "creatures/Stunnable.h"

#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"
#include "props/flight/HoverStabilizer.h"

REGISTER_COMPONENT(Stunnable, FIELDS(stunParticles, onStun, canBeDoubleStunned, onDoubleStun, _type, stunTime),
                   OPERATIONS(OnStun, StopStun, OnCollected));

void Stunnable::OnStart() {
    Get<FallState>()->OnObjectCollected.Subscribe(*this, [this] { OnCollected(); });
}

void Stunnable::OnUpdate() {
    if (!_isStunned || !GetUsesTime())
        return;
    if (_stunTimer < stunTime)
        _stunTimer += Time::Delta();
    else
        StopStun();
}

void Stunnable::OnStun() {
    if (_isStunned) {
        if (canBeDoubleStunned) {
            Log::Info("Double Stunned");
            onDoubleStun.Invoke();
        }
        return;
    }
    // The flag is never cleared, so later stuns still play the effects below without raising the
    // event.
    if (!std::exchange(_onStunInvoked, true))
        onStun.Invoke();
    if (stunParticles)
        stunParticles->Play();
    if (Owner().IsActive())
        _stunLoop = Audio::Play("Chimes");
    SetStunned(true);
}

void Stunnable::StopStun() {
    _stunLoop.Stop();
    if (stunParticles)
        stunParticles->Stop();
    SetStunned(false);
    Log::Info("Stopped Stun");
}

void Stunnable::OnCollected() {
    if (_type == Type::UntilCollected)
        StopStun();
}

void Stunnable::SetStunned(bool stunned) {
    _isStunned = stunned;
    // Reset in both directions, so GetTimeStunned reads 0 once a stun is over.
    _stunTimer = 0;
    if (const Ref<HoverStabilizer> stabilizer = Get<HoverStabilizer>())
        stabilizer->SetEnabled(!stunned);
}
