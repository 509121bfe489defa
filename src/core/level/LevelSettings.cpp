/*
 * Takes a level from creation through its opening to its completion, and passes scene events on to
 * the singletons in RM. OnCreate publishes the settings, brings in absent base objects and, unless
 * delayIntro is set, starts the intro. OnStart then sets up sound, scale and cameras and may ask
 * for the location card. OnCalendarComplete can start play through ForceStartLevel and PlayIntro,
 * and IntroRoutine opens the hole after its delay. When Game declares the win, OnLevelComplete
 * either goes to the scene manager or invokes the level's own event.
 */
#include "core/level/LevelSettings.h"

#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/flow/SceneManager.h"
#include "core/save/DataManager.h"
#include "core/util/Utils.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/box/NuvDialogBox.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "hole/falling/FallStateSetManager.h"
#include "hole/input/HolePositionRaycast.h"
#include "hole/launch/AbilitiesManager.h"
#include "interface/windows/NuvTutorialScreen.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/ColorOverlay.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/camera/CameraLevelBoundaries.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/SetCollisionOnCameraMove.h"
#include "presentation/sound/MusicManager.h"

// After the scene's cameras, walls and music, which it sets going.
REGISTER_COMPONENT(LevelSettings, PRIORITY(10),
                   FIELDS(deliveryData, displayLocationAtStart, locationType, locationDisplayDelay,
                          startLevelOnDisplayComplete, invokeEventOnDisplayComplete, onLocationDisplayComplete,
                          delayIntro, delayBeforeHoleOpen, invokeEventOnLevelStart, onLevelStart, ambient, groundSounds,
                          music, playMusicOnStart, holeOpenPosition, holeStartScale, holeSpeedModifier,
                          overrideHoleSpeed, holeSpeedModifierOverride, overrideHoleDarken, holeDarkenAmount,
                          tornadoLevel, cameras, startAtCamIndex, disableCameraBounds, overrideNextLevel,
                          winWhenAllCollected, overrideLevelCompleteWithEvent, overrideLevelCompleteEvent),
                   OPERATIONS(PlayIntro, SetupIntro, ForceStartLevel, ForcePlayLocationIntro,
                              StopLocationDisplayRoutine, OnLevelComplete, ForceLevelComplete, SaveCompletion,
                              OverrideHoleSpeedModifier, OverrideHoleSpeedModifierDisable, SetHoleMovement, SetAmbient,
                              ForceSetAmbience, ForceStartMusic, ForceStopMusic, ForcePlaySound, ForceStopSound,
                              ForcePlayDialog, ForceCameraIndex, ForceCameraShake, ForceCameraFlash,
                              ForceSetCameraCollision, ForceSetCameraCollisionAndUnlock, ForceSetLauncher,
                              ForceLockLauncher, ForceSetWater, SetHoleDarkenAmount, SetSubtitle, SetAudioSubtitle,
                              StopSubtitle, LockGameUI, SetGameUIVisible),
                   NAMING(Cue, ForcePlaySound, ForceStopSound), NAMING(Term, SetSubtitle, SetAudioSubtitle));

namespace {

void CreateIfMissing(const std::string& name) {
    if (!World::Find(name))
        Utils::CreateObjectFromResources(name, name);
}

/// A conversation may ask for the card before its own box has opened.
bool IsDialogUnderWay() {
    const Ref<NuvDialogBox> box = RM::nuvDialogSystem ? RM::nuvDialogSystem->GetCurrentDialogBox() : nullptr;
    return box && (box->GetIsShowing() || RM::nuvDialogSystem->GetIsDialogSystemRunning());
}

} // namespace

void LevelSettings::Read(const Node& node, Reader& reader) {
    reader.ReadFields(node, *this);
    // Infers the flag only when the content has the event list but no flag: a list that is not
    // empty then turns the override on. A flag that is written out wins, even if it is false.
    if (node.IsMap() && !node.Find("overrideLevelCompleteWithEvent") && node.Find("overrideLevelCompleteEvent"))
        overrideLevelCompleteWithEvent = !overrideLevelCompleteEvent.Empty();
}

void LevelSettings::OnCreate() {
    RM::levelSettings = this;
    fallStateSetManager = Get<FallStateSetManager>();
    CreateIfMissing("_Setup");
    CreateIfMissing("_GameManager");

    // With overrideHoleDarken the intro reaches RM::holeMovement at once, so the hole has to exist
    // before this call.
    SetupIntro();
    if (disableCameraBounds)
        RM::cameraBounds->Disable();
    if (fallStateSetManager)
        fallStateSetManager->Setup();
    if (invokeEventOnLevelStart)
        StartRoutine(LevelStartEventRoutine());
}

Routine LevelSettings::LevelStartEventRoutine() {
    co_await NextFrame();
    onLevelStart.Invoke();
}

void LevelSettings::OnStart() {
    StartSound();
    // Replaces the scale from Game::CreateHole: by default 0.6 takes the place of 1.75.
    RM::holeScale->startScale = holeStartScale;
    StartCameras();
    if (tornadoLevel)
        CreateIfMissing("TornadoHolder");
    Utils::CreateObjectFromResources("holeLaunchGear", "HoleLaunchGear", World::Find("_GameObjects"));

    // With delayIntro and no card neither branch runs, and the level waits until something such as
    // a scene event calls ForceStartLevel or PlayIntro.
    if (displayLocationAtStart)
        ForcePlayLocationIntro();
    else if (!delayIntro)
        StartRoutine(SkipLocationDisplayRoutine());
    if (deliveryData)
        NuvRichPresence::Enter(deliveryData->richPresenceSetting);
}

void LevelSettings::StartSound() {
    RM::musicManager->ClearSound();
    SetAmbient(ambient);
    RM::musicManager->SetMusic(music);
    if (playMusicOnStart)
        RM::musicManager->StartMusic();
}

void LevelSettings::StartCameras() {
    // Behind the location card, where the level begins.
    const Ref<ButtonToCam> first = cameras.empty() ? nullptr : cameras.front();
    if (first && first->cam && RM::mainCameraHolder) {
        RM::mainCameraHolder->SetPose(first->cam->Owner().Position(), first->cam->Owner().Rotation());
        // And its lens, so that the level does not open with a zoom.
        if (const Ref<Camera> lens = RM::mainCameraHolder->GetInChildren<Camera>())
            lens->fieldOfView = first->cam->fieldOfView;
    }

    CameraManager& cameraManager = *World::Find<CameraManager>();
    cameraManager.SetGameCameras(cameras);
    // With delayIntro the manager is set up later, by ForceStartLevel. If startAtCamIndex is 2,
    // the rig stands at shot 0 until then.
    if (!delayIntro)
        cameraManager.Setup(startAtCamIndex);
}

void LevelSettings::ForcePlayLocationIntro() {
    _locationDisplayRoutine = StartRoutine(LocationDisplayRoutine());
}

Routine LevelSettings::LocationDisplayRoutine() {
    while (IsDialogUnderWay())
        co_await NextFrame();
    // The delay counts from the end of the talk: after 3 seconds of dialogue the default 1.25 puts
    // the card at about 4.25 seconds.
    co_await Seconds(locationDisplayDelay);
    RM::calendar->StartAnim(locationType);
}

Routine LevelSettings::SkipLocationDisplayRoutine() {
    // Lets the frame finish, so that play does not begin in the middle of OnStart, then takes the
    // same path as a dismissed card.
    co_await EndOfFrame();
    OnCalendarComplete();
}

void LevelSettings::StopLocationDisplayRoutine() {
    // The handle outlives the routine, so this guard only catches a card that was never asked for.
    // Stopping works during the waits; once StartAnim has been called the card is not withdrawn,
    // though the shots still lose their scene-start trigger.
    if (!_locationDisplayRoutine)
        return;
    _locationDisplayRoutine->Stop();
    Log::Info("Cancelled location display routine");
    for (const Ref<ButtonToCam> shot : World::FindAll<ButtonToCam>())
        shot->triggerOnSceneStart = false;
}

void LevelSettings::OnCalendarComplete() {
    // The level starts before the event is invoked, so listeners find the intro already under way.
    // With both flags off nothing happens here, and something else has to start play.
    if (startLevelOnDisplayComplete)
        ForceStartLevel();
    if (invokeEventOnDisplayComplete)
        onLocationDisplayComplete.Invoke();
}

void LevelSettings::ForceStartLevel() {
    PlayIntro();
    if (playMusicOnStart)
        RM::musicManager->StartMusic();
    RM::cameraManager->Setup(startAtCamIndex);
}

void LevelSettings::SetupIntro() {
    if (!delayIntro)
        PlayIntro();
}

void LevelSettings::PlayIntro() {
    ShowCharacter();
    if (overrideHoleDarken)
        SetHoleDarkenAmount(holeDarkenAmount);
    // Each call starts a routine of its own. Without delayIntro one starts at creation and, by
    // default, another when the card ends, and each of them places the hole and scales it up.
    StartRoutine(IntroRoutine());
}

void LevelSettings::ShowCharacter() {
    if (!RM::gameUI)
        Log::Warning("RM.gameUI is null. This shouldn't be happening. Script Execution Order problem.");
    else if (deliveryData)
        RM::gameUI->SetCharacter(deliveryData->holeCharacter);
}

Routine LevelSettings::IntroRoutine() {
    // Objects are let go before the wait, so they have delayBeforeHoleOpen, 2 seconds by default,
    // to settle before the hole opens.
    for (const Ref<FallState> fallState : World::FindAll<FallState>())
        fallState->freezeUntilGameStart = false;
    co_await Seconds(delayBeforeHoleOpen);

    RM::raycast->SetHoleControl(true);
    delayIntro = false;
    // The position is laid on the ground plane: the default (-1.5, 15.25) becomes x -1.5, y 0, z
    // 15.25. The move comes before the scaling, so that the hole does not grow at its old place.
    RM::holeMovement->TeleportTo({holeOpenPosition.x, 0, holeOpenPosition.y});
    RM::holeScale->StartScaleUp();
    RM::raycast->ForcePrespawn(false);
    RM::holeMovement->ResetMod();
    // Raised last, so GetIsPlaying turns true only after the hole has its place and the player has
    // control.
    _isPlaying = true;
}

void LevelSettings::OnLevelComplete() {
    // Game::OnWin comes through here. An override event that completes the level has to call
    // ForceLevelComplete, since OnLevelComplete would invoke the same event again without end.
    if (overrideLevelCompleteWithEvent)
        overrideLevelCompleteEvent.Invoke();
    else
        ForceLevelComplete();
}

void LevelSettings::ForceLevelComplete() {
    RM::sceneManager->OnLevelComplete(true);
}

void LevelSettings::SaveCompletion() {
    _isCompletionSaved = static_cast<bool>(deliveryData);
    DataManager::OnCompletedDelivery(deliveryData);
}

void LevelSettings::OnCollect(Ref<FallState> newFallState) {
    if (fallStateSetManager)
        fallStateSetManager->OnCollect(newFallState);
}

void LevelSettings::OnRemove(Ref<FallState> newFallState) {
    if (fallStateSetManager)
        fallStateSetManager->OnRemove(newFallState);
}

std::string LevelSettings::GetNextLevel() const {
    return overrideNextLevel.empty() ? "results" : overrideNextLevel;
}

// holeSpeedModifier is left untouched, so disabling the override brings it back: with 1 there and
// 0.5 here, GetHoleSpeedModifier gives 0.5, and afterwards 1 again.
void LevelSettings::OverrideHoleSpeedModifier(float value) {
    overrideHoleSpeed = true;
    holeSpeedModifierOverride = value;
}

void LevelSettings::OverrideHoleSpeedModifierDisable() {
    overrideHoleSpeed = false;
    holeSpeedModifierOverride = 1;
}

void LevelSettings::SetHoleMovement(bool holeCanMove) {
    RM::holeMovement->DisableMovement(!holeCanMove);
}

void LevelSettings::SetAmbient(AmbientTrack newAmbTrack) {
    RM::musicManager->SetAmbient(newAmbTrack);
}

void LevelSettings::ForceStartMusic() {
    RM::musicManager->StartMusic();
}

void LevelSettings::ForceStopMusic() {
    RM::musicManager->StopMusic();
}

void LevelSettings::ForcePlaySound(const std::string& soundName) {
    Audio::Play(soundName);
}

void LevelSettings::ForceStopSound(const std::string& soundName) {
    Audio::Stop(soundName);
}

void LevelSettings::ForcePlayDialog(Ref<NuvDialogBlock> block) {
    RM::nuvDialogSystem->StartBlock(block, {});
}

void LevelSettings::ForceCameraIndex(int index) {
    RM::cameraManager->GoToCamera(index);
}

void LevelSettings::ForceCameraShake(float intensity) {
    RM::cameraManager->ShakeDirectional(intensity);
}

void LevelSettings::ForceCameraFlash(float time) {
    ColorOverlay::Flash(Color::WHITE, time);
}

void LevelSettings::ForceSetCameraCollision(bool state) {
    SetCollisionOnCameraMove::ForceSetAllCollision(state, true);
}

void LevelSettings::ForceSetCameraCollisionAndUnlock(bool state) {
    SetCollisionOnCameraMove::ForceSetAllCollision(state, false);
}

void LevelSettings::ForceSetLauncher(bool on) {
    // The lock is lifted first so that it cannot stand in the way of SetLaunch. It is not put
    // back: to hold the new state, call ForceLockLauncher(true) afterwards.
    ForceLockLauncher(false);
    RM::abilitiesManager->SetLaunch(on, RM::holeContents->GetTopObject(), true);
}

void LevelSettings::ForceLockLauncher(bool locked) {
    RM::abilitiesManager->SetLaunchForceLocked(locked);
}

void LevelSettings::ForceSetWater(bool water) {
    RM::holeContents->SetWater(water);
}

// Works with or without overrideHoleDarken, which only decides whether PlayIntro calls this. A
// later PlayIntro with the flag set puts holeDarkenAmount back.
void LevelSettings::SetHoleDarkenAmount(float amount) {
    RM::holeMovement->SetHoleDarkenAmount(amount);
}

void LevelSettings::SetSubtitle(const std::string& subtitle) {
    RM::nuvTutorialScreen->SetSubtitle(subtitle);
}

void LevelSettings::SetAudioSubtitle(const std::string& subtitle) {
    RM::nuvTutorialScreen->SetAudioSubtitle(subtitle);
}

void LevelSettings::StopSubtitle() {
    RM::nuvTutorialScreen->StopSubtitle();
}

void LevelSettings::LockGameUI(bool locked) {
    // Unlike ShowCharacter, this and SetGameUIVisible do not check for RM::gameUI, so it must
    // exist before either is called.
    RM::gameUI->SetLockUI(locked);
}

void LevelSettings::SetGameUIVisible(bool visible) {
    RM::gameUI->SetUIVisible(visible);
}
