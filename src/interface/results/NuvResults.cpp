/*
 * Runs the results screen as a chain of coroutines. The intro shows the success text, fills the
 * experience bar if the finished delivery earned any, announces a full bar and then brings in the
 * two buttons. The done button starts the outro, which covers the screen, shows the logo and
 * slogan, and moves on to the next scene. Setup puts everything back to its hidden state at the
 * start and after a scene load, and so also cuts off a sequence that is still running.
 */
#include "interface/results/NuvResults.h"

#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/flow/SceneManager.h"
#include "core/motion/VrinEasing.h"
#include "core/save/DataManager.h"
#include "interface/encyclopedia/NuvInventoryManager.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "interface/results/NuvRaccoonPopupWindow.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/windows/NuvTutorialScreen.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/text/StyledText.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(NuvResults,
                   FIELDS(resultsHolder, successText, xpBarHolder, xpBar, xpText, rankText, xpNumberModifier,
                          encyclopediaButton, doneButton, encyclopediaNewIcon, reflectionQuadRenderer,
                          reflectionMaxAlpha, musicName, quadcopterPopup, outroBG, outroLogo, outroSlogan, outroTime,
                          outroAnimTime),
                   OPERATIONS(PlayIntro, OnPressEncyclopediaButton, OnPressDoneButton));

namespace {

constexpr float TIME_REFLECTION = 6;
constexpr float DELAY_SUCCESSTEXT = 1.6f;
constexpr float DELAY_XPBAR = 0.8f;
constexpr float DELAY_XPBAR_NUMBERFILL = 3;
constexpr float DELAY_XPBAR_AFTERBARFILL = 0.8f;
constexpr float DELAY_AFTER_LEVELUP = 0.8f;
constexpr float DELAY_ENCYCLOPEDIABUTTON = 0.25f;
constexpr float XPBAR_OPEN_TIME = 0.7f, XPBAR_CLOSE_TIME = 0.2f;
constexpr float OUTRO_CUT_TIME = 0.1f; ///< For the music to stop and the backdrop to come.
constexpr float OUTRO_EXIT_VOLUME = 0.33f;
constexpr const char* PREFIX_XP = "<c=black>XP:</c> ";

/// Where the delivery that has just been finished stands among those that earn experience.
struct Standing {
    Ref<NuvDelivery> finished;
    int earned = 0; ///< Counting itself; 0 if it earns nothing.
    int total = 0;

    float Fill(int deliveries) const {
        return total > 0 ? Clamp01(static_cast<float>(deliveries) / static_cast<float>(total)) : 0;
    }
};

Standing CurrentStanding() {
    // The saved index has already moved past the finished delivery.
    Standing standing{DataManager::GetLastCompletedDelivery()};
    // The loop goes on after a match because `total` needs the whole list. With four earning
    // deliveries and the third just finished, `earned` is 3 and `total` is 4. A delivery that
    // earns nothing is skipped before the comparison, which leaves `earned` at 0.
    for (const Ref<NuvDelivery> delivery : DataManager::GetDeliveryList()) {
        if (!delivery->earnsRaccoonXP)
            continue;
        ++standing.total;
        if (delivery == standing.finished)
            standing.earned = standing.total;
    }
    return standing;
}

void PopIn(ButtonDeluxe& button) {
    Audio::Play("sfx_ui_pop");
    // Setup leaves the button in its active state, so it is first made inactive without animation;
    // the last call then has a change to animate.
    button.SetButtonActive(false, false);
    button.Owner().SetActive(true);
    button.SetButtonActive(true, true);
}

} // namespace

float NuvResults::GetXPBarAmount() {
    const Standing standing = CurrentStanding();
    return standing.Fill(standing.earned);
}

void NuvResults::DetermineXP() {
    const Standing standing = CurrentStanding();
    if (standing.earned == 0)
        return;
    Log::Info("Current Delivery: {}. Total XP Deliveries: {}. Current XP Delivery: {}",
              standing.finished->customerLocation, standing.total, standing.earned);
    // For the third of four, the bar runs from 2/4 to 3/4. The early return above leaves both
    // fills as they were, which is why IntroRoutine checks the standing itself before it reads
    // `nextXP`.
    currentXP = standing.Fill(standing.earned - 1);
    nextXP = standing.Fill(standing.earned);
    Log::Info("last xp: {} / new xp: {}", currentXP, nextXP);
}

void NuvResults::OnStart() {
    RM::results = this;
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) { Setup(); });
    Setup();
}

void NuvResults::Setup() {
    // This can end FillXPBar before it stops its own looping sound, so the sound is stopped here
    // as well.
    StopAllRoutines();
    _fillSound.Stop();
    reflectionQuadRenderer->GetMaterial()->SetFloat("_Alpha", 0);
    ShowOutro(false);
    xpBar->SetLocalScale({0, 1, 1});
    successText->Owner().SetActive(false);
    xpBarHolder->SetActive(false);
    for (const Ref<ButtonDeluxe> button : {encyclopediaButton, doneButton}) {
        button->SetButtonActive(true, false);
        button->Owner().SetActive(false);
    }
    resultsHolder->SetActive(false);
}

// The intro

void NuvResults::PlayIntro() {
    StartRoutine(IntroRoutine());
}

Routine NuvResults::IntroRoutine() {
    RM::nuvInventoryManager->ResetSelectedItemIndex();
    // Not awaited: the six-second fade runs alongside the steps below.
    StartRoutine(FadeInReflection());
    resultsHolder->SetActive(true);
    Audio::Play("Close Text");
    if (RM::musicManager)
        RM::musicManager->StopAmbience();
    successText->Owner().SetActive(true);
    co_await Seconds(DELAY_SUCCESSTEXT);

    Audio::PlayMusic(musicName);
    DetermineXP();
    // A delivery that earns nothing has no bar to fill. The bar left from an earlier one would show that one's points
    // again, or a level gained long ago, and a new screen's empty bar would belie the player's rank.
    if (CurrentStanding().earned > 0) {
        co_await ShowXPBar();
        co_await FillXPBar();
        // The fill reaches 1 only when the finished delivery is the last of the earning ones, as
        // in 4/4.
        if (nextXP >= 1)
            co_await AnnounceLevelUp();
    }

    encyclopediaNewIcon->SetActive(true);
    PopIn(*encyclopediaButton);
    encyclopediaButton->Offer();
    co_await Seconds(DELAY_ENCYCLOPEDIABUTTON);
    PopIn(*doneButton);
}

Routine NuvResults::FadeInReflection() {
    const Ref<Material> reflection = reflectionQuadRenderer->GetMaterial();
    for (float timer = 0; timer < TIME_REFLECTION; timer += Time::Delta()) {
        reflection->SetFloat("_Alpha", Lerp(0, reflectionMaxAlpha, timer / TIME_REFLECTION));
        co_await NextFrame();
    }
    reflection->SetFloat("_Alpha", reflectionMaxAlpha);
}

Routine NuvResults::ShowXPBar() {
    xpBarHolder->SetActive(true);
    // The ease is not awaited, and its 0.7 s fit into the 0.8 s wait below. Its explicit starting
    // scale also undoes the shrinking that AnnounceLevelUp leaves behind.
    VrinEasing::EaseLocalScale(xpBarHolder, {0, 1, 1}, Vec3::ONE, XPBAR_OPEN_TIME, EaseType::EaseOutElastic);
    ShowXP(currentXP);
    for (const Ref<StyledText> rank : rankText)
        rank->Rebuild();
    co_await Seconds(DELAY_XPBAR);
}

Routine NuvResults::FillXPBar() {
    _fillSound = Audio::Play("xp_fill_loop");
    for (float timer = 0; timer < DELAY_XPBAR_NUMBERFILL; timer += Time::Delta()) {
        ShowXP(VrinEasing::EaseOutQuad(currentXP, nextXP, timer / DELAY_XPBAR_NUMBERFILL));
        co_await NextFrame();
    }
    // The loop stops short of the full time, so the exact end value is shown here.
    ShowXP(nextXP);
    _fillSound.Stop();
    Audio::Play("xp_fill_complete");
    co_await Seconds(DELAY_XPBAR_AFTERBARFILL);
}

// The cast drops the fraction: with the default 1248 points, a fill of 0.3 gives 374.4 and shows
// 374.
void NuvResults::ShowXP(float fill) {
    xpBar->SetLocalScale({fill, 1, 1});
    xpText->SetText(fmt::format("{}{}", PREFIX_XP, static_cast<int>(fill * xpNumberModifier)));
}

Routine NuvResults::AnnounceLevelUp() {
    // Set before the popup opens, since the popup's callback clears it when the player closes the
    // window. If a scene load hides the popup instead, Setup ends this wait.
    _isLevelUpOpen = true;
    quadcopterPopup->SetPopup(true, true, [self = Ref(this)] { self->_isLevelUpOpen = false; });
    while (_isLevelUpOpen)
        co_await NextFrame();

    VrinEasing::EaseLocalScaleTo(xpBarHolder, {0, 0.9f, 0}, XPBAR_CLOSE_TIME, EaseType::EaseOutExpo,
                                 [holder = xpBarHolder] { holder->SetActive(false); });
    co_await Seconds(DELAY_AFTER_LEVELUP);
    // Closing the popup stops the music if the popup plays its own, so the results track is
    // started again.
    Audio::PlayMusic(musicName);
}

void NuvResults::OnPressEncyclopediaButton() {
    encyclopediaNewIcon->SetActive(false);
}

// The outro

void NuvResults::OnPressDoneButton() {
    encyclopediaButton->SetButtonActive(false, true);
    doneButton->SetButtonActive(false, true);
    StartRoutine(OutroRoutine());
}

Routine NuvResults::OutroRoutine() {
    Audio::StopMusic(OUTRO_CUT_TIME);
    Audio::Play("sfx_store_sting_enter");
    RM::nuvTutorialScreen->SetSubtitle("Dialog/SUB_SIGNOFF");
    ShowOutro(true);
    co_await FadeInOutroBG();
    outroLogo->Get<Collider>()->SetEnabled(true);
    co_await AnimateLogo(true);
    // `outroTime` counts from the logo's first frame: after 0.66 s of coming in, 3.34 s more make
    // up the 4 s.
    co_await Seconds(outroTime - outroAnimTime);

    Audio::Play("sfx_store_sting_exit", OUTRO_EXIT_VOLUME);
    co_await AnimateLogo(false);
    outroLogo->Get<Collider>()->SetEnabled(false);
    RM::nuvTutorialScreen->StopSubtitle();

    // Holds the scene change back while the game is paused. Once the scene has loaded, Setup hides
    // the outro.
    while (RM::pauseMenu->GetIsPaused())
        co_await NextFrame();
    RM::sceneManager->Play("underground");
}

// The materials go back to invisible even when `show` is true, so enabling the renderers reveals
// nothing until FadeInOutroBG and AnimateLogo change them.
void NuvResults::ShowOutro(bool show) {
    outroBG->GetMaterial()->SetFloat("_Fade", 0);
    SetLogoBlur(1);
    outroBG->SetEnabled(show);
    outroLogo->SetEnabled(show);
    outroSlogan->SetEnabled(show);
    outroLogo->Get<Collider>()->SetEnabled(false);
}

Routine NuvResults::FadeInOutroBG() {
    // Only the first half of the curve: the rest would be too slight to see.
    const Ref<Material> backdrop = outroBG->GetMaterial();
    // Dividing by twice the time takes the curve's input from 0 to about 0.5; the line after the
    // loop covers the rest in one step.
    for (float timer = 0; timer <= OUTRO_CUT_TIME; timer += Time::Delta()) {
        backdrop->SetFloat("_Fade", VrinEasing::EaseOutExpo(0, 1, timer / (2 * OUTRO_CUT_TIME)));
        co_await NextFrame();
    }
    backdrop->SetFloat("_Fade", 1);
}

Routine NuvResults::AnimateLogo(bool in) {
    for (float timer = 0; timer < outroAnimTime; timer += Time::Delta()) {
        const float t = timer / outroAnimTime;
        // Coming in, the curve's input runs backwards, so the blur falls from 1 to 0; going out,
        // it rises from 0 to 1. Both change fastest at the start. A time of 0 skips the loop, and
        // with it the division, and only sets the end value.
        SetLogoBlur(in ? VrinEasing::EaseInExpo(0, 1, 1 - t) : VrinEasing::EaseOutExpo(0, 1, t));
        co_await NextFrame();
    }
    SetLogoBlur(in ? 0 : 1);
}

void NuvResults::SetLogoBlur(float blur) {
    outroLogo->GetMaterial()->SetFloat("_Blur", blur);
    outroSlogan->color.a = 1 - blur;
}
