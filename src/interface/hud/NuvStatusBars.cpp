/*
 * Drives a boss's health bar: it grows in, fills, changes and shrinks away in routines, while
 * OnUpdate places it. The amount shown goes through SetBossFightBarAmount, which keeps the number
 * and the material in step. The position is a spring's value, which a loss knocks aside, less a
 * separate dip under the letterbox. Loading a scene stops the routines and hides the bar.
 */
#include "interface/hud/NuvStatusBars.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/box/NuvDialogBox.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/text/StyledText.h"

REGISTER_COMPONENT(NuvStatusBars,
                   FIELDS(bossFightBarHolder, bossFightBarRenderer, bossFightBarColor, bossFightBarColorOverdrive,
                          bossNameText, bossNamePrefix, dipUnderLetterbox),
                   OPERATIONS(SetBossFightBarAmount, SetBossName, ShakeBossFightBar));

namespace {

constexpr float GROW_TIME = 0.8f;
constexpr float FILL_TIME = 3;
constexpr float SHRINK_TIME = 0.5f;
constexpr float SHAKE_DISTANCE = 1.5f;
constexpr std::string_view FILL_CUE = "Hack Loop";
constexpr float DIP_RATE = 10; ///< Per second, of the way to where it should be.

bool LetterboxShowing() {
    const Ref<NuvDialogBox> box = RM::nuvDialogSystem ? RM::nuvDialogSystem->GetCurrentDialogBox() : nullptr;
    return box && box->GetLetterboxShowing();
}

} // namespace

void NuvStatusBars::OnStart() {
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) { OnSceneLoaded(); });
    _bossFightBarStartScale = bossFightBarHolder->LocalScale();
    // The place at start becomes the spring's target, to which each shake returns.
    _bossFightPositionSpring.CurrentPos = _bossFightPositionSpring.TargetValue = bossFightBarHolder->LocalPosition();
    bossFightBarHolder->SetActive(false);
}

void NuvStatusBars::OnSceneLoaded() {
    // A sequence left running would start its ticking in the next scene.
    StopAllRoutines();
    // A grow or shrink that was cut short may have left any scale behind.
    bossFightBarHolder->SetLocalScale(_bossFightBarStartScale);
    bossFightBarHolder->SetActive(false);
}

void NuvStatusBars::OnUpdate() {
    if (!bossFightBarHolder->IsActive())
        return;
    _bossFightPositionSpring.Update();
    // Eased, not sprung: the spring is as lively as the shake of a loss.
    _dip = Lerp(_dip, LetterboxShowing() ? dipUnderLetterbox : 0.0f, Time::Delta() * DIP_RATE);
    // The dip is taken off the result and never enters the spring, so shake and dip do not disturb
    // each other.
    bossFightBarHolder->SetLocalPosition(_bossFightPositionSpring.CurrentPos - Vec3::UP * _dip);
}

void NuvStatusBars::SetBossFightBar(bool on, bool animate, bool overdrive) {
    // An animated hide needs the bar active until HideRoutine switches it off at its end.
    bossFightBarHolder->SetActive(on || animate);
    if (animate)
        StartRoutine(on ? ShowRoutine(overdrive) : HideRoutine());
}

Routine NuvStatusBars::ShowRoutine(bool overdrive) {
    // The name waits until the bar has grown, so it is not seen stretched by the elastic scale.
    bossNameText->Owner().SetActive(false);
    SetBossFightBarColor(overdrive ? bossFightBarColorOverdrive : bossFightBarColor);
    SetBossFightBarAmount(0);
    co_await VrinEasing::EaseLocalScale(bossFightBarHolder, CollapsedScale(), _bossFightBarStartScale, GROW_TIME,
                                        EaseType::EaseOutElastic);
    bossNameText->Owner().SetActive(true);
    const Sound ticking = Audio::Play(FILL_CUE);
    co_await FillRoutine(1, FILL_TIME, EaseType::EaseOutQuad);
    ticking.Stop();
}

Routine NuvStatusBars::HideRoutine() {
    co_await VrinEasing::EaseLocalScaleTo(bossFightBarHolder, CollapsedScale(), SHRINK_TIME, EaseType::EaseOutExpo);
    bossFightBarHolder->SetActive(false);
}

void NuvStatusBars::ChangeBossFightBarAmount(float newAmount, float delay, float barChangeTime) {
    if (_changeBossFightBarAmountRoutine) {
        // If a fall from 0.8 to 0.6 is under way when 0.5 is asked for, the bar jumps to 0.6 and
        // falls on from there. The next change then starts from the full effect of the last.
        SetBossFightBarAmount(_settingToNewAmount);
        _changeBossFightBarAmountRoutine.Stop();
    }
    _settingToNewAmount = newAmount;
    _changeBossFightBarAmountRoutine = StartRoutine(ChangeRoutine(newAmount, delay, barChangeTime));
}

Routine NuvStatusBars::ChangeRoutine(float newAmount, float delay, float barChangeTime) {
    if (delay > 0)
        co_await Seconds(delay);
    // Compared after the delay, against the amount shown by then. A gain or an equal amount does
    // not shake.
    if (_amount > newAmount)
        ShakeBossFightBar();
    Audio::Play(FILL_CUE);
    co_await FillRoutine(newAmount, barChangeTime, EaseType::Linear);
    Audio::Stop(FILL_CUE);
}

Routine NuvStatusBars::FillRoutine(float amount, float seconds, EaseType ease) {
    const float from = _amount;
    // The last frame rarely lands exactly on the end, so the amount is set once more after the
    // loop. With 0 seconds the loop is skipped, which also avoids dividing by zero.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        SetBossFightBarAmount(VrinEasing::Ease(from, amount, elapsed / seconds, ease));
        co_await NextFrame();
    }
    SetBossFightBarAmount(amount);
}

void NuvStatusBars::SetBossFightBarAmount(float amount) {
    _amount = amount;
    bossFightBarRenderer->GetMaterial()->SetFloat("_Cutoff", amount);
}

void NuvStatusBars::SetBossFightBarColor(Color c) {
    bossFightBarRenderer->GetMaterial()->SetColor("_BottomColor", c);
}

void NuvStatusBars::SetBossName(const std::string& newBossName) {
    // The prefix carries the text's style tags, so the name is put after it.
    bossNameText->SetText(bossNamePrefix + newBossName);
}

void NuvStatusBars::ShakeBossFightBar() {
    // Moves the bar to a random point 1.5 units from its target; the spring then pulls it back in
    // OnUpdate. A new shake replaces the old displacement and does not add to it.
    _bossFightPositionSpring.CurrentPos =
        _bossFightPositionSpring.TargetValue + Random::OnUnitSphere() * SHAKE_DISTANCE;
}
