/*
 * Shows and hides two panels, a portrait and a ring, and films the held object for the ring.
 * Callers set flags and spring targets; OnUpdate then applies them in a fixed order: visibility of
 * the whole display, the object's place, the ring camera, the ring's motion and last the
 * portrait's duck. Both panels share PopPanel, whose hiding ends by calling the panel's own setter
 * again without animation. Loading a scene unlocks the display and hides both panels.
 */
#include "interface/hud/NuvGameUI.h"

#include "core/Globals.h"
#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/box/NuvDialogBox.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "interface/hud/Filming.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "presentation/cutscenes/GameCutscene.h"

REGISTER_RECORD(NuvGameUICharacter, FIELDS(_character, _characterHolder, _characterAnimator));
REGISTER_COMPONENT(NuvGameUI, PRIORITY(-10),
                   FIELDS(uiHolder, raccoonUIHolder, characters, holeUIHolder, holeUIRingHolder, holeUIRingSign,
                          renderCam, holeRenderCamSize, holeUIRingScaleDownAmount, _camZoffset, holeUIRotationSpring,
                          holeUIScaleSpring, renderCamPositionSpring),
                   OPERATIONS(SetLockUI, SetUIVisible, SetCharacter, ClearCharacters, SetRaccoonEmotion));

namespace {

constexpr float RACCOON_UI_ANIM_IN_TIME = 0.8f;
constexpr float RACCOON_UI_ANIM_OUT_TIME = 0.25f;
constexpr float RENDER_CAM_OFFSET_EXTENTS = 1;
constexpr Vector3 FOLDED_PANEL_SCALE{0, 3, 0};
constexpr Vector3 OUT_OF_SIGHT{999, 999, 999};

constexpr float EMPTY_RING_ROLL = -180; ///< Degrees.
constexpr float LAUNCH_SPIN = 300;      ///< Degrees a second.

constexpr Vector3 FILMING_PLACE{999, 999, -999};
constexpr float FILMING_ZOOM = 2.5f;
constexpr float FILMING_TURN_SPEED = 100; ///< Degrees a second.
constexpr int NEVER_UNFREEZE = 999;

/// Once this much of the hole lies under the portrait, the portrait ducks below the screen's edge, until none does.
constexpr float COVERED_SHARE = 0.2f;
constexpr float DUCK_TIME = 0.2f; ///< Seconds to go down or come back.

/// The box on screen round what a camera sees of `bounds`.
Rect ScreenBox(const Camera& camera, const Bounds& bounds) {
    // The limits start inverted, so the first corner replaces both.
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    const Vector3 min = bounds.Min(), max = bounds.Max();
    // The three bits of the number pick the corner: 5 is binary 101 and takes max.x, min.y and
    // max.z. All eight are needed, as any of them may be outermost once projected.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
        const Vector2 seen(camera.WorldToScreenPoint(point));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

float SharedArea(const Rect& a, const Rect& b) {
    // Spans 0 to 10 and 8 to 20 share 10 - 8 = 2. Spans that lie apart give a negative number,
    // which must become 0 before the product: two negatives would pass for a real area.
    const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return std::max(width, 0.0f) * std::max(height, 0.0f);
}

bool CutsceneHidesGameUI() {
    const Ref<NuvDialogBox> box = RM::nuvDialogSystem ? RM::nuvDialogSystem->GetCurrentDialogBox() : nullptr;
    // A narrow screen has bars of its own and gets no letterbox, but its panels make way all the same.
    return box && box->GetLetterboxWanted() && GameCutscene::GetHideGameUI();
}

} // namespace

void NuvGameUI::OnStart() {
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) {
        _lockUI = false;
        HidePanels();
    });
    RM::gameUI = this;
    upHolderStartPos = uiHolder->LocalPosition();
    // The scales and places must be read before HidePanels, which writes this scale back to both
    // panels.
    raccoonUIStartScale = raccoonUIHolder->LocalScale();
    portraitStartPos = raccoonUIHolder->LocalPosition();
    HidePanels();

    holeUIRingStartScale = holeUIRingHolder->LocalScale().x;
    // Value and target agree, so the springs start at rest.
    holeUIRotationSpring.CurrentValue = holeUIRotationSpring.TargetValue = 0;
    holeUIScaleSpring.CurrentValue = holeUIScaleSpring.TargetValue = holeUIRingStartScale;
    renderCamBG = renderCam->Owner().Child(0);
    renderCamStartOrtho = renderCam->orthographicSize;
    renderCamBGStartScale = renderCamBG->LocalScale().x;
    SetCharacter(Character::Raccoon);
}

void NuvGameUI::OnUpdate() {
    // Decided afresh each frame, which is why a call to SetUIVisible from elsewhere needs the lock
    // to last.
    if (!_lockUI)
        SetUIVisible(!CutsceneHidesGameUI());
    // The object has to be in its filming place before PlaceRenderCamera aims at it.
    if (holeObj)
        HoldObjectForFilming();
    // The ring's picture is drawn by a camera of its own, which pushing the panels out of sight does not reach.
    if (const bool filming = _ringFilming && uiHolder->LocalPosition() == upHolderStartPos;
        renderCam->IsEnabled() != filming)
        renderCam->SetEnabled(filming);
    PlaceRenderCamera();
    if (holeUIVisible)
        AnimateRing();
    DuckPortraitFromHole();
}

std::optional<Rect> NuvGameUI::HoleOnScreen() const {
    const Ref<Camera> main = RM::mainCamera;
    if (!main || !main->IsRunning() || !RM::hole || !RM::hole->IsActive() || !RM::holeScale)
        return std::nullopt;
    // The hole counts as a flat disc with its scale as the radius, so the box on screen is a
    // little larger than the hole.
    const float radius = RM::holeScale->GetTransformScale();
    const Bounds disc{RM::holePos, Vector3(radius, 0, radius)};
    if (!main->Sees(disc))
        return std::nullopt;
    return ScreenBox(*main, disc);
}

void NuvGameUI::DuckPortraitFromHole() {
    // Where the portrait stands when up, taken while it stands there.
    if (_portraitDuck == 0 && raccoonUIVisible && RM::hudCamera) {
        // Stays empty until a visible part is found, so that no invented box at the origin is
        // joined to the real ones.
        std::optional<Bounds> drawn;
        for (const Ref<Renderer> part : raccoonUIHolder->GetAllInChildren<Renderer>())
            if (part->IsVisible())
                drawn ? drawn->Encapsulate(part->WorldBounds()) : void(drawn = part->WorldBounds());
        _portraitOnScreen = drawn ? std::optional(ScreenBox(*RM::hudCamera, *drawn)) : std::nullopt;
    }
    // The portrait's box is the one measured while it was up. Measured during the duck, it would
    // leave the hole, count as uncovered and come straight back.
    const std::optional<Rect> hole = HoleOnScreen();
    const float covered = hole && _portraitOnScreen ? SharedArea(*hole, *_portraitOnScreen) : 0;
    // Two thresholds keep it from flickering. With a hole box of 100 by 50, ducking starts above
    // 1000 shared units, goes on at 400 and ends at 0; in between, the last decision stands.
    if (!raccoonUIVisible || covered == 0)
        _portraitDucking = false;
    else if (covered > COVERED_SHARE * hole->width * hole->height)
        _portraitDucking = true;
    // Unscaled time keeps the pace when the game's time is slowed: a frame of 0.02 s moves it by
    // 0.1. The cubic below softens both ends, and at 0.5 it yields 0.5, half of the full drop.
    _portraitDuck = MoveTowards(_portraitDuck, _portraitDucking ? 1 : 0, Time::UnscaledDelta() / DUCK_TIME);
    // Down by twice its height above the corner: wholly below the edge.
    const Vector3 down(0, -2 * portraitStartPos.y * _portraitDuck * _portraitDuck * (3 - 2 * _portraitDuck), 0);
    if (raccoonUIHolder->LocalPosition() != portraitStartPos + down)
        raccoonUIHolder->SetLocalPosition(portraitStartPos + down);
}

void NuvGameUI::HidePanels() {
    SetRaccoonUI(false, false);
    SetHoleUI(false, false);
}

void NuvGameUI::SetUIVisible(bool vis) {
    // Called every frame, so it writes the position only when it changes.
    if (const Vector3 place = vis ? upHolderStartPos : OUT_OF_SIGHT; place != uiHolder->LocalPosition())
        uiHolder->SetLocalPosition(place);
}

// The panel must be active for its animation to be seen, even when it is about to hide. Each
// direction starts from a fixed scale, not from the present one, and `onHidden` is used for hiding
// alone.
RoutineHandle NuvGameUI::PopPanel(Ref<SceneObject> panel, bool vis, std::function<void()> onHidden) {
    panel->SetActive(true);
    if (vis)
        return VrinEasing::EaseLocalScale(panel, FOLDED_PANEL_SCALE, raccoonUIStartScale, RACCOON_UI_ANIM_IN_TIME,
                                          EaseType::EaseOutElastic);
    return VrinEasing::EaseLocalScale(panel, raccoonUIStartScale, FOLDED_PANEL_SCALE, RACCOON_UI_ANIM_OUT_TIME,
                                      EaseType::EaseOutExpo, std::move(onHidden));
}

// The portrait

void NuvGameUI::SetCharacter(Character newChar) {
    // If no entry matches, all portraits are hidden and the index keeps its earlier value. If
    // several match, the last one supplies the animator.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        characters[i].SetVisible(characters[i]._character == newChar);
        if (characters[i]._character == newChar)
            _currentCharacterIndex = i;
    }
}

void NuvGameUI::ClearCharacters() {
    for (const NuvGameUICharacter& character : characters)
        character.SetVisible(false);
}

Ref<Animator> NuvGameUI::GetCharacterAnimator() const {
    return characters.empty() ? nullptr : characters[_currentCharacterIndex]._characterAnimator;
}

void NuvGameUI::SetRaccoonUI(bool vis, bool animate) {
    // While recording with the display disabled, a request to show becomes an immediate hide.
    if (vis && Globals::recordMode && Globals::disableGameUI)
        vis = animate = false;
    raccoonUIVisible = vis;
    // Stops a hide that is still folding; its callback would otherwise switch off a panel that has
    // just been shown again.
    _raccoonUIRoutine.Stop();
    if (animate) {
        _raccoonUIRoutine = PopPanel(raccoonUIHolder, vis, [this] { SetRaccoonUI(false, false); });
    } else {
        // Folding leaves the panel at a flattened scale. Restoring it here lets a later show
        // without animation appear at full size.
        raccoonUIHolder->SetLocalScale(raccoonUIStartScale);
        raccoonUIHolder->SetActive(vis);
    }
}

void NuvGameUI::SetRaccoonEmotion(Emote newEmote) {
    if (const Ref<Animator> animator = GetCharacterAnimator();
        raccoonUIVisible && animator && animator->HasController())
        animator->Play(EnumName(newEmote));
}

// The ring

void NuvGameUI::SetHoleUI(bool vis, bool animate) {
    // Only animated repeats are dropped. The call that ends a hide also repeats the state, but
    // without animation, and must get through to switch the panel off.
    if (animate && holeUIVisible == vis)
        return;
    holeUIVisible = vis;
    _holeUIRoutine.Stop();
    if (animate) {
        // Hiding leaves the camera running, so that the ring keeps its picture while it folds. The
        // closing call stops it.
        if (vis) {
            _ringFilming = true;
            renderCam->SetEnabled(true);
        }
        _holeUIRoutine = PopPanel(holeUIHolder, vis, [this] { SetHoleUI(false, false); });
    } else {
        _ringFilming = false;
        renderCam->SetEnabled(false);
        holeUIHolder->SetLocalScale(raccoonUIStartScale);
        holeUIHolder->SetActive(vis);
    }
}

void NuvGameUI::SetNewHoleObject(Ref<SceneObject> newHoleObj, bool goingIn) {
    // Done before `holeObj` changes, while the old object can still be reached.
    Filming::SetFilmed(holeObj, false);
    if (holeObj && !newHoleObj) {
        holeObj->Get<FallState>()->freezeUntilCamera = 0;
        // It may not be leaving the hole. Dropped from where it was filmed, it would pass for something in the air.
        holeObj->SetPosition(WithY(holeObj->Position(), FallState::FLOOR_Y_POS));
    }
    holeObj = newHoleObj;
    SetRingFilled(static_cast<bool>(holeObj));
    if (!holeObj)
        return;
    // An object going in starts 1 unit above the ring and sinks into it; one coming back starts 1
    // unit below and rises. The spring's target of 0 is the ring's middle.
    renderCamPositionSpring.CurrentValue = goingIn ? RENDER_CAM_OFFSET_EXTENTS : -RENDER_CAM_OFFSET_EXTENTS;
    renderCamPositionSpring.TargetValue = 0;
    Filming::SetFilmed(holeObj, true);
    renderCam->orthographicSize = Filming::OrthographicSize(*holeObj, FILMING_ZOOM);
}

void NuvGameUI::SetRingFilled(bool filled) {
    // Sets targets alone; AnimateRing moves the ring towards them while it is visible. With an
    // amount of 0.5, an empty ring rolls by 180 degrees and shrinks to half its size.
    holeUIRotationSpring.TargetValue = filled ? 0 : EMPTY_RING_ROLL;
    holeUIScaleSpring.TargetValue = holeUIRingStartScale * (filled ? 1 : holeUIRingScaleDownAmount);
    renderCamBG->Get<Renderer>()->GetMaterial()->SetFloat("_Amount", filled ? 1 : 0);
    // Rolled to the bottom of an empty ring, an arrow to throw with would point the wrong way, at nothing.
    if (holeUIRingSign)
        holeUIRingSign->SetActive(filled);
}

void NuvGameUI::OnHoleObjectLaunch() {
    // The target stays as it was, so this is a kick: the ring spins off and the spring brings it
    // back.
    holeUIRotationSpring.CurrentVelocity = LAUNCH_SPIN;
}

void NuvGameUI::PlaceRenderCamera() {
    // Ahead of the early return, so the offset goes on settling while the camera is off.
    renderCamPositionSpring.Update();
    if (!renderCam->IsEnabled())
        return;
    // An empty ring shows the hole; one that holds water shows the water.
    const bool water = RM::holeContents && RM::holeContents->GetWater();
    renderCamBG->Get<Renderer>()->GetMaterial()->SetFloat("_Water", water ? 1 : 0);
    const Vector3 center = holeUIRingHolder->Position() + Vec3::UP * renderCamPositionSpring.CurrentValue;
    Filming::CenterViewport(*renderCam, center, holeRenderCamSize);
    if (holeObj)
        Filming::Aim(*renderCam, *holeObj, _camZoffset);
    // The backdrop grows with the view. If an object doubles the orthographic size, the backdrop
    // doubles too and covers the same share of the picture.
    const float zoom = renderCam->orthographicSize / renderCamStartOrtho;
    renderCamBG->SetLocalScale(Vec3::ONE * (renderCamBGStartScale * zoom * holeUIScaleSpring.CurrentValue));
}

void NuvGameUI::AnimateRing() {
    holeUIRotationSpring.Update();
    holeUIScaleSpring.Update();
    holeUIRingHolder->SetLocalEulerAngles({0, 0, holeUIRotationSpring.CurrentValue});
    holeUIRingHolder->SetLocalScale(Vec3::ONE * holeUIScaleSpring.CurrentValue);
}

void NuvGameUI::HoldObjectForFilming() {
    FallState& fallState = *holeObj->Get<FallState>();
    // Physics must not move the object while it is held. The state is set again each frame, which
    // also undoes changes made elsewhere in the meantime.
    fallState.GetRigidbody()->isKinematic = true;
    fallState.freezeUntilCamera = NEVER_UNFREEZE;
    holeObj->SetPosition(FILMING_PLACE);
    // At 100 degrees a second, a frame of 0.02 s turns it by 2 degrees.
    holeObj->RotateLocal(AngleAxis(FILMING_TURN_SPEED * Time::Delta(), Vec3::UP));
    Filming::SetFilmed(holeObj, true);
}
