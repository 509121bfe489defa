/*
 * Ties a gecko's skin, sounds and stride to whether it flees. The escape callbacks set the state
 * and the animator's flag; once the state has lasted long enough, `OnUpdate` has `ShowState`
 * change the camouflage and the sounds a single time. Meanwhile an energy from 0 to 1 drains in
 * running, recovers in hiding, and scales the hops of the `AIBehavior` beside it. `OnStart` has to
 * read that component's values first, since `ApplyEnergy` overwrites them.
 */
#include "creatures/reptiles/GeckoBehavior.h"

#include "core/motion/VrinEasing.h"
#include "core/util/Utils.h"
#include "creatures/ai/AIBehavior.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_RECORD(GeckoMaterial, FIELDS(_r, _submesh));
REGISTER_COMPONENT(GeckoBehavior,
                   FIELDS(anim, mats, camoChangeTime, _energyRecoverySpeed, _energyLossSpeed, _stateSwitchTimeHiding,
                          _stateSwitchTimeRunning),
                   OPERATIONS(OnAIStartedEscaping, OnAIStoppedEscaping, DebugCamoOn, DebugCamoOff));

namespace {

constexpr std::string_view RUN_LOOP = "sfx_gecko_run_loop";
constexpr float WEAKEST_HOP = 0.1f;
constexpr float TURNING_SPEED = 0.01f; ///< Radians a second.

} // namespace

void GeckoMaterial::SetColor(Color color, float camoAmount) const {
    Material& material = *_r->GetMaterial(_submesh);
    material.SetFloat("_Amount", camoAmount);
    material.SetColor("_ColorCamo", color);
}

void GeckoMaterial::SetColor(Color color, float camoAmount, float time, Component& caller) {
    const Material& material = *_r->GetMaterial(_submesh);
    // The blend starts from what the material shows now, so a change in mid-fade goes on without a
    // jump. It holds its own copy of the record and does not depend on the entry in `mats`.
    const auto blend = [=, skin = *this, startColor = material.GetColor("_ColorCamo"),
                        startAmount = material.GetFloat("_Amount")](float t) {
        skin.SetColor(Lerp(startColor, color, t), Lerp(startAmount, camoAmount, t));
    };
    // Two fades at once would both write to the same material.
    _currentCoroutine.Stop();
    _currentCoroutine = VrinEasing::RunEase(caller, 0.0f, 1.0f, time, EaseType::EaseOutExpo, blend);
}

void GeckoBehavior::OnStart() {
    const AIBehavior& ai = *Get<AIBehavior>();
    _startStepSpeed = ai.jumpForwardForce;
    _startStepTime = ai.avgStepTime;
    OnAIStoppedEscaping();
    // Forced, so that the gecko starts out camouflaged instead of fading in.
    SetCamoflague(true, true);
}

void GeckoBehavior::OnAIStartedEscaping() {
    SetState(State::Running, false);
    anim->SetBool("Running", true);
}

void GeckoBehavior::OnAIStoppedEscaping() {
    SetState(State::Hiding, false);
    anim->SetBool("Running", false);
}

void GeckoBehavior::SetState(State newState, bool force) {
    // `exchange` stores the new state even when the function then returns. Repeating the current
    // state leaves the timer alone, so it is not shown a second time.
    if (std::exchange(_currentState, newState) == newState || force)
        return;
    // The delay starts over with each change, so an escape that ends before its delay is up sounds
    // no alert.
    _stateTimer = 0;
    _switched = false;
}

void GeckoBehavior::SetCamoflague(bool on, bool force) {
    // Sampled once per change: the colour does not follow the ground afterwards.
    const Color ground = GetCamoColor();
    for (GeckoMaterial& skin : mats) {
        // Needed for a forced change too, since a fade still running would paint over it.
        skin._currentCoroutine.Stop();
        if (force)
            skin.SetColor(ground, on ? 1 : 0);
        else
            skin.SetColor(ground, on ? 1 : 0, camoChangeTime, *this);
    }
}

Color GeckoBehavior::GetCamoColor() const {
    return Utils::GetGroundColor(Owner().Position());
}

void GeckoBehavior::OnUpdate() {
    const bool running = _currentState == State::Running;
    _stateTimer += Time::Delta();
    if (!_switched && _stateTimer > (running ? _stateSwitchTimeRunning : _stateSwitchTimeHiding))
        ShowState();
    // With a loss speed of 0.5, full energy lasts 2 seconds of running.
    _currentEnergy = Clamp01(_currentEnergy + (running ? -_energyLossSpeed : _energyRecoverySpeed) * Time::Delta());
    ApplyEnergy();
}

void GeckoBehavior::ShowState() {
    _switched = true;
    SetCamoflague(_currentState == State::Hiding, false);
    if (_currentState == State::Hiding) {
        _runLoop.Stop();
        return;
    }
    Audio::Play("sfx_gecko_alert");
    // Keeps a second loop from starting on top of one that already plays.
    if (!Audio::IsPlaying(RUN_LOOP))
        _runLoop = Audio::Play(RUN_LOOP);
    if (const Ref<ParticleSystem> sweat = Owner().GetInChildren<ParticleSystem>())
        sweat->Play();
}

void GeckoBehavior::ApplyEnergy() {
    // Squaring makes the stride fade early: half the energy gives a vigour of 0.25, so a quarter
    // of the hop force and 1.75 times the step time. With none left, the hop falls to its floor
    // and steps take twice as long.
    const float vigour = VrinEasing::EaseInQuad(0, 1, _currentEnergy);
    if (const Ref<AIBehavior> ai = Get<AIBehavior>()) {
        ai->jumpForwardForce = std::max(WEAKEST_HOP, vigour * _startStepSpeed);
        ai->avgStepTime = (2 - vigour) * _startStepTime;
    }
    // Turning moves the legs even without energy. At 0.005 radians a second it adds 0.5, and the
    // sum is capped at 1 before the easing.
    const float turning = InverseLerp(0, TURNING_SPEED, Get<Rigidbody>()->AngularVelocity().y);
    anim->SetFloat("RunSpeed", VrinEasing::EaseOutExpo(0, 1, Clamp01(vigour + turning)));
}
