/*
 * Runs the level-select window: it slides in and out, steps through the deliveries and starts the
 * chosen one. Opening and closing both go through `SetLevelSelectWindow`, while stepping ends in
 * `SetLevel`, which refreshes the name, character, thumbnail and progress row together.
 * `_currentDeliveryIndex` indexes both the level-select list and `_characters`, so the two must
 * keep the same order and length. `OnStart` has to run first, since it builds the characters,
 * records the rest poses and prepares the materials.
 */
#include "interface/levelselect/NuvLevelSelect.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/flow/SceneManager.h"
#include "core/input/FGBindings.h"
#include "core/motion/VrinEasing.h"
#include "core/save/DataManager.h"
#include "core/util/Extensions.h"
#include "interface/levelselect/DeliveryPostcard.h"
#include "interface/levelselect/NuvLevelSelectProgressDisplay.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/widgets/NuvHudStateButton.h"
#include "interface/widgets/NuvLocalizedText.h"
#include "interface/windows/NuvPopup.h"
#include "platform/audio/Audio.h"
#include "platform/render/materials/Texture.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/text/StyledText.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(NuvLevelSelect,
                   FIELDS(levelSelectHolder, levelText, materialTransition, navButtonBack, playButton, progressDisplay,
                          levelThumbRenderer, postcard, levelNameText, characterHolder, missingCharacter),
                   OPERATIONS(DebugShowLevelSelect, SetLevel, OnPressButtonNavigate, OnPressButtonBack,
                              OnPressButtonPlay));

namespace {

using Tab = NuvHudStateButton::State;

constexpr float TRANSITION_TIME = 0.33f;
constexpr float TRANSITION_EFFECT_TIME = 2;
constexpr float CHARACTER_ANIM_TIME = 0.4f;
constexpr float PLAYBUTTON_SHAKE_DIST = 0.5f;
constexpr float THUMB_ANIMATE_TIME = 0.15f;
constexpr Vector3 CLOSED_POSITION{0, -15, 0};
constexpr Vector3 CHARACTER_SQUASH{0.9f, 0.75f * 0.9f, 0.9f};

/// Fills the frame with the middle of a picture of any shape, without stretching it.
void ShowCropped(Renderer& frame, Texture& picture) {
    // A 2 by 2 frame and a 400 by 200 picture give a zoom of 0.005 by 0.01 and a share of 0.5 by
    // 1, so with an offset of 0.25 the middle half of the width fills the frame.
    const Vector2 zoom = Vector2(frame.WorldBounds().Size()) / Vector2(picture.image.width, picture.image.height);
    const Vector2 share = zoom / std::max(zoom.x, zoom.y);
    const Ref<Material> material = frame.GetMaterial();
    material->SetTexture("_MainTex", picture);
    material->SetTextureScale("_MainTex", share);
    material->SetTextureOffset("_MainTex", (1.0f - share) / 2.0f);
}

} // namespace

void NuvLevelSelect::OnStart() {
    RM::nuvLevelSelect = this;
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) {
        if (_isShowing)
            SetLevelSelectWindow(false, true);
    });
    CreateCharacters();
    // Read before an ease can squash the holder, since `ShowCharacter` returns it to this scale.
    _characterHolderStartScale = characterHolder->LocalScale();
    _playButtonSpring.TargetValue = _playButtonSpring.CurrentPos = playButton->Owner().LocalPosition();
    // Has to precede the first `SetLevelSelectWindow`, which already writes to the materials
    // fetched here.
    materialTransition.Initialize();
    SetLevelSelectWindow(false, false);
}

void NuvLevelSelect::CreateCharacters() {
    for (const Ref<NuvDelivery> delivery : DataManager::GetDeliveryListLevelSelect()) {
        Ref<SceneObject> character = missingCharacter;
        if (delivery->customerFallingPrefab)
            character = World::Instantiate(delivery->customerFallingPrefab, characterHolder);
        if (character) {
            Extensions::Zero(character);
            character->SetLocalScale(Vec3::ONE);
            Extensions::SetLayer(character, Layer::HUD, true);
        }
        // Pushed even when empty, so that the index of a character stays that of its delivery.
        _characters.push_back(character);
    }
}

void NuvLevelSelect::OnUpdate() {
    // A closing window no longer counts as showing but still slides, so its dots and button keep
    // moving until the routine ends. The keys below are read only while it shows.
    if (!_isShowing && !_setLevelSelectWindowRoutine)
        return;
    progressDisplay->ManualUpdate();
    _playButtonSpring.Update();
    playButton->Owner().SetLocalPosition(_playButtonSpring.CurrentPos);
    if (!_isShowing)
        return;

    if (const int step = _arrows.Update())
        OnPressButtonNavigate(step);
    if (RM::bindings->playerActions->Cancel.WasPressed() && !RM::nuvpopup->GetIsShowing() &&
        !RM::pauseMenu->GetIsPaused()) {
        SetLevelSelectWindow(false, true);
        Log::Info("press esc");
    }
}

// Opening and closing

void NuvLevelSelect::SetLevelSelectWindow(bool show, bool animate) {
    // A slide left running would call its `arrive` later and set the holder's visibility for the
    // old direction, for instance hiding a window that has just been reopened.
    _materialTransitionRoutine.Stop();
    _setLevelSelectWindowRoutine.Stop();
    // An animated close keeps the holder active, because `arrive` hides it once the slide is over.
    levelSelectHolder->SetActive(show || animate);
    levelText->Owner().SetActive(show || animate);
    if (show) {
        progressDisplay->Setup();
        playButton->SetButtonActive(true, animate);
        playButton->Offer();
        levelText->Rebuild();
    }
    navButtonBack->SetState(show ? Tab::Unread : Tab::Hidden, !animate);

    if (animate) {
        Animate(show);
        // Must run before `_isShowing` changes, because it compares the two to tell whether the
        // window really opens or closes.
        SwapMusic(show);
    } else {
        materialTransition.SetFloat(show ? 1 : 0);
        levelSelectHolder->SetLocalPosition(Vec3::ZERO);
    }
    _isShowing = show;
}

void NuvLevelSelect::Animate(bool show) {
    if (show) {
        Audio::Play("sfx_ui_appintro_complete");
        SetLevel(_currentDeliveryIndex);
    } else {
        levelText->Undraw();
    }
    _materialTransitionRoutine =
        StartRoutine(materialTransition.SetFloat(show ? 1 : 0, TRANSITION_EFFECT_TIME, EaseType::EaseOutExpo));
    const auto arrive = [holder = levelSelectHolder, show] { holder->SetActive(show); };
    _setLevelSelectWindowRoutine = VrinEasing::EaseLocalPosition(levelSelectHolder, show ? CLOSED_POSITION : Vec3::ZERO,
                                                                 show ? Vec3::ZERO : CLOSED_POSITION, TRANSITION_TIME,
                                                                 EaseType::EaseOutExpo, arrive, true);
}

void NuvLevelSelect::SwapMusic(bool show) {
    const Ref<MusicManager> music = RM::musicManager;
    // Opening twice stops here. Otherwise the second call would save the level-select track as the
    // one to return to.
    if (!music || show == _isShowing)
        return;
    if (show) {
        _currentMusic = music->GetCurrentMusic();
        music->SetMusic(MusicTrack::levelselect);
        music->StartMusic();
        music->PauseAmbience();
    } else if (_currentMusic != MusicTrack::none) {
        music->SetMusic(_currentMusic);
        music->StartMusic();
        music->UnpauseAmbience();
    }
}

// The selected entry

void NuvLevelSelect::OnPressButtonNavigate(int direction) {
    const int count = static_cast<int>(_characters.size());
    if (count == 0)
        return;
    Audio::Play("sfx_quadcopterui_button");
    // Stepping back adds `count - 1`, since in C++ a negative left side gives a negative
    // remainder. With 5 entries, 0 steps back to 4 and 4 steps forward to 0.
    _currentDeliveryIndex = (_currentDeliveryIndex + (direction > 0 ? 1 : count - 1)) % count;
    SetLevel(_currentDeliveryIndex);
}

void NuvLevelSelect::SetLevel(int deliveryIndex) {
    const Ref<NuvDelivery> delivery = DataManager::GetDeliveryDataLevelSelect(deliveryIndex);
    if (!delivery)
        return;
    Log::Info("Set Level: {}", delivery->AssetName());
    levelNameText->SetNewText(delivery->GetLocalizedLevelSelectName());
    ShowCharacter(deliveryIndex);
    ShowThumbnail(*delivery);
    progressDisplay->SetIndex(deliveryIndex);
    // Moves the button but not the spring's target, so the spring pulls it back and it shakes.
    _playButtonSpring.CurrentPos.x += PLAYBUTTON_SHAKE_DIST;
}

void NuvLevelSelect::ShowCharacter(int deliveryIndex) {
    const Ref<SceneObject> shown = _characters.at(deliveryIndex);
    for (const Ref<SceneObject> character : _characters)
        if (character)
            character->SetActive(character == shown);
    if (missingCharacter)
        missingCharacter->SetActive(missingCharacter == shown);

    _characterAnimationRoutine.Stop();
    // Only the y of the rest scale sizes the squash: at 2, the holder springs from 1.8 by 1.35 by
    // 1.8.
    _characterAnimationRoutine =
        VrinEasing::EaseLocalScale(characterHolder, CHARACTER_SQUASH * _characterHolderStartScale.y,
                                   _characterHolderStartScale, CHARACTER_ANIM_TIME, EaseType::EaseOutElastic);
}

void NuvLevelSelect::ShowThumbnail(const NuvDelivery& delivery) {
    const Ref<Material> picture = levelThumbRenderer->GetMaterial();
    // A delivery's own picture wins over the postcard. With neither, the frame keeps its last
    // texture and only fades in again.
    if (delivery.levelThumbnail)
        ShowCropped(*levelThumbRenderer, *delivery.levelThumbnail);
    else if (postcard)
        ShowCropped(*levelThumbRenderer, *postcard->Photograph(delivery));

    _setThumbRoutine.Stop();
    _setThumbRoutine = VrinEasing::RunEase(*this, 0.0f, 1.0f, THUMB_ANIMATE_TIME, EaseType::EaseOutQuad,
                                           [picture](float alpha) { picture->SetFloat("_Alpha", alpha); });
}

void NuvLevelSelect::OnPressButtonPlay() {
    // The loader would ignore the request, and the save would move for nothing.
    if (RM::sceneManager->GetIsLoadingScene())
        return;
    const Ref<NuvDelivery> delivery = DataManager::GetDeliveryDataLevelSelect(_currentDeliveryIndex);
    playButton->SetButtonActive(false, true);
    DataManager::SetHasSeenGameOverCutscene(0);
    DataManager::SetCurrentDelivery(delivery);
    RM::sceneManager->Play(delivery->scene);
}
