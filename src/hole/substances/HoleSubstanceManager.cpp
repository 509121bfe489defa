/*
 * Holds one current substance and shows cement by raising a holder, hardening its surface and
 * later breaking it out. A change of substance clears the old one first, then starts the fill if
 * the new one is cement. Filling and breaking out share one routine handle, so starting either
 * stops the other.
 */
#include "hole/substances/HoleSubstanceManager.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HoleSubstanceManager, FIELDS(cementHolder, cementSurface, cementCollision, cementBreakParticles),
                   OPERATIONS(SetSubstance, ClearAllSubstances, DebugSetSubstanceNone, DebugSetSubstanceCement));

namespace {

constexpr float TIME_SUBSTANCE_IN = 1, TIME_SUBSTANCE_OUT = 1, TIME_TO_SET = 2.3f;
constexpr Vector3 POS_SUBSTANCE_END{0, -10, 0};

} // namespace

void HoleSubstanceManager::OnStart() {
    RM::substanceManager = this;
    ClearAllSubstances(true);
}

void HoleSubstanceManager::SetSubstance(Substance substance) {
    ClearSubstance(_currentSubstance, false);
    if (substance == Substance::Cement)
        SetCement(true);
    _currentSubstance = substance;
}

void HoleSubstanceManager::ClearAllSubstances(bool immediate) {
    ClearSubstance(Substance::Cement, immediate);
}

void HoleSubstanceManager::ClearSubstance(Substance substance, bool immediate) {
    // Only cement has anything to clear here; None and Water pass through untouched.
    if (substance != Substance::Cement)
        return;
    if (immediate)
        HideCement();
    else
        SetCement(false);
}

void HoleSubstanceManager::SetCement(bool on) {
    SetCementSolidity(on ? 0 : 1);
    cementHolder->SetActive(true);
    // On breaking out, surface and collision go at once, so the plug stops blocking immediately,
    // while the holder stays active until the routine hides it a second later.
    cementSurface->SetActive(on);
    cementCollision->SetActive(on);
    // Without this, the HideCement still pending from a break-out would take away a fill poured
    // within that second.
    _cementRoutine.Stop();
    _cementRoutine = StartRoutine(on ? FillRoutine() : BreakOutRoutine());
}

Routine HoleSubstanceManager::FillRoutine() {
    Audio::Play("Water Drain");
    co_await VrinEasing::EaseLocalPositionTo(cementHolder, Vec3::ZERO, TIME_SUBSTANCE_IN, EaseType::EaseOutExpo);
    // Hardening waits for the rise, so a fill takes about 1 + 2.3 seconds. It is fast at first:
    // halfway, at 1.15 seconds, solidity is already 0.75.
    for (float time = 0; time <= TIME_TO_SET; time += Time::Delta()) {
        SetCementSolidity(VrinEasing::EaseOutQuad(0, 1, time / TIME_TO_SET));
        co_await NextFrame();
    }
    // The last frame rarely lands on exactly 2.3 seconds, so the end value is set outright.
    SetCementSolidity(1);
}

Routine HoleSubstanceManager::BreakOutRoutine() {
    Audio::Play("Rock Break");
    cementBreakParticles->Play();
    co_await Seconds(TIME_SUBSTANCE_OUT);
    HideCement();
}

void HoleSubstanceManager::HideCement() {
    cementHolder->SetActive(false);
    // Back down by 10, from where the next fill rises.
    cementHolder->SetLocalPosition(POS_SUBSTANCE_END);
}

void HoleSubstanceManager::SetCementSolidity(float solidity) {
    cementSurface->Get<Renderer>()->GetMaterial()->SetFloat("_Solidity", solidity);
}
