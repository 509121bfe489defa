/*
 * Runs a sliding panel whose picture is a small square of the screen drawn by a second camera.
 * SetShowing moves the holder and switches that camera, SetNewHoleObject chooses what it films,
 * and OnUpdate keeps the square on the holder and the camera on the object.
 */
#include "interface/hud/HoleContentsUI.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "core/motion/VrinEasing.h"
#include "hole/FallState.h"
#include "interface/hud/Filming.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"

REGISTER_COMPONENT(HoleContentsUI, FIELDS(holder, renderCam, testNextObject, _camZoffset), OPERATIONS(SetShowing));

namespace {

constexpr float SLIDE_TIME = 0.5f;
constexpr Vector3 HIDDEN_OFFSET{0, 2, 0};
constexpr float VIEWPORT_SIDE = 0.15f;
constexpr float FILMING_ZOOM = 3;

} // namespace

void HoleContentsUI::OnStart() {
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) { SetShowing(false); });
    RM::holeContentsUI = this;
    _holderStartPos = holder->LocalPosition();
    // Already in the hidden place, so the slide out that follows has no distance to cover.
    holder->SetLocalPosition(_holderStartPos + HIDDEN_OFFSET);
    SetShowing(false);
}

void HoleContentsUI::OnUpdate() {
    if (_isShowing)
        Filming::CenterViewport(*renderCam, holder->Position(), VIEWPORT_SIDE);
    if (holeObj)
        Filming::Aim(*renderCam, *holeObj, _camZoffset);
    if (DebugControls::Key(KeyCode::N))
        SetNewHoleObject(testNextObject, true);
}

void HoleContentsUI::SetShowing(bool showing) {
    // A slide out still under way would otherwise switch the holder off after it had been shown
    // again.
    holderEase.Stop();
    holder->SetActive(true);
    if (showing)
        holderEase = VrinEasing::EaseLocalPositionTo(holder, _holderStartPos, SLIDE_TIME, EaseType::EaseOutBack);
    else
        holderEase =
            VrinEasing::EaseLocalPositionTo(holder, _holderStartPos + HIDDEN_OFFSET, SLIDE_TIME, EaseType::EaseOutExpo,
                                            [panel = holder] { panel->SetActive(false); });
    renderCam->SetEnabled(showing);
    _isShowing = showing;
}

void HoleContentsUI::SetNewHoleObject(Ref<SceneObject> newHoleObj, bool /*goingIn*/) {
    // The old object leaves the panel's layer before the new one enters it. In the other order,
    // setting the same object twice would leave it unfilmed.
    Filming::SetFilmed(holeObj, false);
    holeObj = newHoleObj;
    if (!holeObj)
        return;
    Log::Info("Setting new holeUI object: {}", holeObj->Name());
    if (const float size = holeObj->Get<FallState>()->overrideHoleUISize; size > 0)
        Log::Info("Override ui size: {}", size);
    Filming::SetFilmed(holeObj, true);
    renderCam->orthographicSize = Filming::OrthographicSize(*holeObj, FILMING_ZOOM);
}
