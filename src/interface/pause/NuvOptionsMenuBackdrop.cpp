// What lies behind the pause menu's pages: a rippling snapshot of the game, drifting dust and the decorations.

#include "core/RM.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "platform/math/Easing.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"

namespace {

constexpr int SNAPSHOT_HEIGHT = 180; ///< Pixels. It is shown blurred.
constexpr float WIGGLE_DRIFT = 0.004f;
constexpr float FADE_OUT_SPEED = 0.8f;
constexpr float DETAIL_RETREAT = 8; ///< How far the decorations move outwards when the menu closes.

} // namespace

void NuvOptionsMenu::SetupBGDetails() {
    // A template: each decoration gets its own copy, so they move independently. Unscaled time is
    // needed because the menu sets the time scale to 0.
    SpringVector3 spring(bgDetailsSpringAngFreq, bgDetailsSpringDamping);
    spring.useUnscaledTime = true;
    for (const Ref<SceneObject> piece : bgDetails)
        _details.push_back({piece, piece->LocalPosition(), spring});
    // Forced, so the decorations begin outside instead of springing there when the menu is first
    // shown.
    SetBGDetails(false, true);
}

void NuvOptionsMenu::SetBGDetails(bool on, bool force) {
    for (Detail& detail : _details) {
        // Outwards means away from the local origin. A piece resting at (3, 4, 0) has the
        // direction (0.6, 0.8, 0) and so retreats to (7.8, 10.4, 0).
        detail.spring.TargetValue = detail.restPosition + Normalized(detail.restPosition) * (on ? 0 : DETAIL_RETREAT);
        if (force)
            detail.spring.CurrentPos = detail.spring.TargetValue;
    }
}

void NuvOptionsMenu::UpdateRenderTex() {
    if (!RM::mainCamera)
        return;
    if (!bgRenderCam)
        bgRenderCam = World::Create("Temp Cam", Owner()).Add<Camera>();
    // The width follows the window's shape: at 16:9 it is 320. The lower bound keeps a very narrow
    // window from asking for a width of 0.
    bgRenderTex.MakeRenderTarget(std::max(1, RoundToInt(SNAPSHOT_HEIGHT * Screen::Aspect())), SNAPSHOT_HEIGHT);
    // Copy first: the viewport and target set below replace what came from the game's camera.
    bgRenderCam->CopyFrom(*RM::mainCamera);
    bgRenderCam->viewport = {0, 0, 1, 1};
    bgRenderCam->targetTexture = bgRenderTex;
    // Disabled, so that it draws once through Render and not again with each frame.
    bgRenderCam->SetEnabled(false);
    bgRenderCam->Render();
    bgRenderer->GetMaterial()->SetTexture("_MainTex", bgRenderTex);
}

void NuvOptionsMenu::UpdateBackdrop() {
    if (!holder->IsActive())
        return;
    const float step = Time::UnscaledDelta();
    // Rises without limit while open, because the wiggle curve and the drift go on; the alpha
    // clamps it to 1.
    bgT = _isPaused ? bgT + step : std::max(0.0f, bgT - FADE_OUT_SPEED * step);
    const float alpha = Easing::Evaluate(EaseType::EaseOutExpo, Clamp01(bgT));
    Material& material = *bgRenderer->GetMaterial();
    material.SetFloat("_Alpha", alpha);
    material.SetFloat("_WiggleAmount", _isPaused ? bgWiggleCurve.Evaluate(bgT) : alpha);
    if (_isPaused) {
        material.SetFloat("_WiggleOffset", bgT * WIGGLE_DRIFT);
        // Advanced by hand with unscaled time, as the game's clock stands still.
        dirtParticles->Simulate(step);
    }
    for (Detail& detail : _details) {
        detail.spring.Update();
        detail.piece->SetLocalPosition(detail.spring.CurrentPos);
    }
}

void NuvOptionsMenu::RestartDirt() {
    dirtParticles->Clear();
    dirtParticles->Stop();
    dirtParticles->Play();
}
