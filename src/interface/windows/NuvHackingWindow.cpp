/*
 * Runs a timed sequence as nested routines: HackRoutine opens the window with one wipe, fills the
 * bar, wipes it shut and then calls back, about 4.5 seconds in all. The wipes and the fill turn
 * elapsed time into a 0..1 value, which SetOpenness and SetProgress pass through easing curves to
 * the materials. The instance publishes itself in RM at start, and a scene load puts it back to
 * hidden and idle.
 */
#include "interface/windows/NuvHackingWindow.h"

#include "core/RM.h"
#include "platform/audio/Audio.h"
#include "platform/math/Easing.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"

REGISTER_COMPONENT(NuvHackingWindow,
                   FIELDS(hackingWindow, contentHolder, progressBarRenderer, windowRenderer, windowBackRenderer,
                          bgRenderer),
                   OPERATIONS(SetHackingWindow, StopHacks, DebugTryHack));

namespace {

constexpr float HACK_STARTUP_DELAY = 0.5f;
constexpr float HACK_BAR_FILL_TIME = 3.5f;
constexpr float HACK_AFTER_DELAY = 0.5f;
constexpr float BG_REACH = 0.25f; ///< How far along its curve the background gets.
constexpr float CLOSED_CONTENT_SCALE = 4;

void Reveal(Renderer& renderer, EaseType ease, float t) {
    renderer.GetMaterial()->SetFloat("_Cutoff", Easing::Evaluate(ease, t));
}

} // namespace

void NuvHackingWindow::OnStart() {
    RM::nuvHackingWindow = this;
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) { OnSceneLoaded(); });
    SetHackingWindow(false);
}

void NuvHackingWindow::OnSceneLoaded() {
    // Ending the routines also ends the code that would have stopped their cues, so the cues are
    // stopped by hand below.
    StopAllRoutines();
    for (const char* cue : {"Start Hack", "Hacking Music", "Hack Loop"})
        if (Audio::IsPlaying(cue))
            Audio::Stop(cue);
    SetHackingWindow(false);
}

// The handle is overwritten by each start, so StopHacks can reach only the newest run.
void NuvHackingWindow::StartHack(std::function<void()> onHackComplete) {
    _hackRoutine = StartRoutine(HackRoutine(std::move(onHackComplete)));
}

void NuvHackingWindow::SetHackingWindow(bool visible) {
    hackingWindow->SetActive(visible);
}

void NuvHackingWindow::StopHacks() {
    _hackRoutine.Stop();
}

void NuvHackingWindow::DebugTryHack() {
    StartHack({});
}

Routine NuvHackingWindow::HackRoutine(std::function<void()> onHackComplete) {
    SetHackingWindow(true);
    SetProgress(0);
    if (Audio::IsPlaying("Boss Attack"))
        Audio::Stop("Boss Attack");
    Audio::Play("Start Hack");
    Audio::Play("Hacking Music");
    co_await WipeRoutine(true);
    co_await FillRoutine();
    Audio::Stop("Hacking Music");
    Audio::Play("Complete Hack");
    Audio::Stop("Hack Loop");
    co_await WipeRoutine(false);
    // Hidden first, so that a callback which starts the next hack keeps its window.
    SetHackingWindow(false);
    if (onHackComplete)
        onHackComplete();
}

// Closing plays the opening backwards: 0.1 seconds into a wipe of 0.5, openness is 0.2 when
// opening and 0.8 when closing.
Routine NuvHackingWindow::WipeRoutine(bool opening) {
    const float length = opening ? HACK_STARTUP_DELAY : HACK_AFTER_DELAY;
    for (float timer = 0; timer <= length; timer += Time::Delta()) {
        SetOpenness(opening ? timer / length : 1 - timer / length);
        co_await NextFrame();
    }
    // The loop ends on the first frame past the length, so its last value falls short of the end.
    // This sets the end exactly.
    SetOpenness(opening ? 1 : 0);
}

Routine NuvHackingWindow::FillRoutine() {
    for (float timer = 0; timer <= HACK_BAR_FILL_TIME; timer += Time::Delta()) {
        // Checked every frame, so the cue starts again when it runs out during the fill but is not
        // stacked on itself.
        if (!Audio::IsPlaying("Hack Loop"))
            Audio::Play("Hack Loop");
        SetProgress(timer / HACK_BAR_FILL_TIME);
        co_await NextFrame();
    }
}

void NuvHackingWindow::SetOpenness(float t) {
    Reveal(*bgRenderer, EaseType::EaseOutExpo, t * BG_REACH);
    Reveal(*windowRenderer, EaseType::EaseOutQuad, t);
    Reveal(*windowBackRenderer, EaseType::EaseOutExpo, t);
    // The content moves against the window: at openness 0 it is four times its size, and it
    // shrinks to normal as the window appears.
    contentHolder->SetLocalScale(Vec3::ONE *
                                 Lerp(CLOSED_CONTENT_SCALE, 1, Easing::Evaluate(EaseType::EaseInOutExpo, t)));
}

void NuvHackingWindow::SetProgress(float t) {
    Reveal(*progressBarRenderer, EaseType::EaseOutQuad, t);
}
