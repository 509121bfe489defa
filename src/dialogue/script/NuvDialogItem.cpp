/*
 * Carries out one step of a conversation and prepares the text of a spoken one. `Enter` picks the
 * work by type and passes it to the shared systems reached through `RM`; looks go through
 * `DoLookAction`, which spoken lines use too. For text, `GetUnprocessedLocalizedString` chooses
 * the wording for the current language, `GetDialogParts` cuts it into pages, and the remaining
 * getters build on these two. Nothing here waits: times are handed to an effect or decide whether
 * the dialog box is hidden.
 */
#include "dialogue/script/NuvDialogItem.h"

#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/flow/SceneManager.h"
#include "core/save/DataManager.h"
#include "core/util/Utils.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/box/NuvDialogBox.h"
#include "dialogue/cast/NuvCharacterLookTarget.h"
#include "dialogue/cast/NuvCharacterManager.h"
#include "dialogue/script/DialogScript.h"
#include "dialogue/script/NuvCharacterContextSet.h"
#include "dialogue/script/NuvDialogActor.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "interface/effects/NuvScreenFade.h"
#include "interface/events/NuvSceneEventDatabase.h"
#include "platform/audio/Audio.h"
#include "platform/text/Localization.h"
#include "platform/text/ReplaceAll.h"
#include "presentation/sound/MusicManager.h"

namespace {

// Asked for afresh on each call, since the dialog system decides which box is current. The system
// must exist.
NuvDialogBox& Box() {
    return *RM::nuvDialogSystem->GetCurrentDialogBox();
}

void Speak(const NuvDialogItem& item) {
    // A scene needs no cast for its lines to be shown.
    if (item.actor && RM::nuvCharacterManager)
        RM::nuvCharacterManager->TrySetCharacter(item.actor);
    Box().SetDialogItem(item);
    RM::nuvDialogSystem->OnTextReadingStart();
    item.DoLookAction();
}

void ChangeScene(const NuvDialogItem& item) {
    // A delivery decides the scene even when `sceneName` is filled too. If the delivery's own
    // scene is empty, the step stops below before the delivery becomes current.
    const std::string& scene = item.delivery ? item.delivery->scene : item.sceneName;
    if (scene.empty()) {
        Log::Warning("Next Level is '',         something went terrible wrong");
        return;
    }
    // Recorded before `Play`, so the delivery is already the current one when the scene is asked
    // for.
    if (item.delivery)
        DataManager::SetCurrentDelivery(item.delivery);
    RM::sceneManager->Play(scene);
}

void CueMusic(const NuvDialogItem& item) {
    MusicManager& music = *RM::musicManager;
    switch (item.musicAction) {
    case MusicAction::None: break;
    // `StartMusic` does the whole sequence of stop, set and start, while `SetTrack` does only the
    // middle step.
    case MusicAction::StartMusic:
        music.StopMusic();
        music.SetMusic(item.musicTrack);
        music.StartMusic();
        break;
    case MusicAction::StopMusic: music.StopMusic(); break;
    case MusicAction::Pause: music.PauseMusic(); break;
    case MusicAction::Unpause: music.UnpauseMusic(); break;
    case MusicAction::SetTrack: music.SetMusic(item.musicTrack); break;
    }
}

void CueSound(const NuvDialogItem& item) {
    if (item.soundEffectStop)
        Audio::Stop(item.soundEffectName);
    else
        Audio::Play(item.soundEffectName);
}

void SwapContext(const NuvDialogItem& item) {
    // The heading "contexts" fills the set, for several actors at once; "context" fills the single
    // actor and context used otherwise.
    if (item.contextSet)
        RM::nuvCharacterManager->SetCharacterContextSet(item.contextSet);
    else
        RM::nuvCharacterManager->SetCharacterContext(item.actor, item.newCharacterContext);
}

void TakeCamera(const NuvDialogItem& item) {
    // A shot with a holding time hides the box, while one without leaves it as it is.
    if (item.waitTime > 0)
        Box().HideDialogBox();
    RM::nuvCharacterManager->TryCamera(item.shotID);
}

void ShowOverlay(const NuvDialogItem& item) {
    NuvOverlayManager& overlays = *RM::nuvOverlayManager;
    // With a time, `SetOverlayProperty` returns a routine that has to be started; without one, the
    // value is set directly. Both aim for 1.
    if (item.overlayAnimationTime > 0)
        overlays.StartRoutine(
            overlays.SetOverlayProperty(item.overlayType, 1, item.overlayAnimationTime, EaseType::EaseOutExpo));
    else
        overlays.SetOverlayProperty(item.overlayType, 1);
}

void FadeScreen(const NuvDialogItem& item) {
    Box().HideDialogBox();
    RM::screenFade->StartFade(item.fadeIn, item.fadeTime);
}

/// A look that takes time is a silent beat.
void MarkBeat(const NuvDialogItem& item) {
    if (item.waitTime <= 0)
        return;
    Box().HideDialogBox();
    Audio::Play("Twitch");
}

} // namespace

void NuvDialogItem::Read(const Node& node, Reader& reader) {
    DialogScript::ReadItem(*this, node, reader);
}

void NuvDialogItem::Enter() const {
    // Runs for every type, so even a sound cue needs a dialog system with a current box.
    Box().SetOffscreenTalkerUI(false);
    switch (type) {
    case Type::Dialog: Speak(*this); break;
    case Type::SceneChange: ChangeScene(*this); break;
    // The callback travels with the chain, so the next block receives it along with its own start.
    case Type::BlockChain: RM::nuvDialogSystem->StartBlock(blockToChain, onCompleteAction); break;
    case Type::MusicCue: CueMusic(*this); break;
    case Type::SoundCue: CueSound(*this); break;
    case Type::LookAction: DoLookAction(); break;
    case Type::ContextSwap: SwapContext(*this); break;
    case Type::Animation: RM::nuvCharacterManager->TryPlayAnimation(actor, animationName); break;
    case Type::CameraControl: TakeCamera(*this); break;
    // Entering this step does nothing by itself.
    case Type::CameraControlEnd: break;
    case Type::SceneEvent:
        if (!sceneEventID.empty())
            NuvSceneEventDatabase::Invoke(sceneEventID);
        break;
    case Type::Overlay: ShowOverlay(*this); break;
    case Type::RefreshActors: RM::nuvCharacterManager->Setup(); break;
    case Type::Fade: FadeScreen(*this); break;
    }
}

void NuvDialogItem::DoLookAction() const {
    // Spoken lines come through here too, and they may be shown in a scene without a cast.
    if (!RM::nuvCharacterManager)
        return;
    NuvCharacterManager& cast = *RM::nuvCharacterManager;
    switch (lookActionType) {
    case LookActionType::None: break;
    case LookActionType::LookAtActor:
        // Looking at an actor first drops any look target, for this actor alone here and for the
        // whole cast in the `Everyone` case.
        cast.ClearLookAtTargets(actor);
        MarkBeat(*this);
        cast.TrySetActorLook(actor, actorToLookAt);
        break;
    case LookActionType::LookAtTarget:
        cast.TrySetLookTarget(actor, NuvCharacterLookTarget::GetTargetByID(lookAtTargetID));
        break;
    case LookActionType::EveryoneLookAtActor:
        cast.ClearLookAtTargets();
        MarkBeat(*this);
        // The cast is turned by making the actor the speaker, not by setting a look for each
        // member.
        cast.TrySetSpeaker(actorToLookAt);
        break;
    case LookActionType::EveryoneLookAtTarget:
        cast.TrySetLookTarget(NuvCharacterLookTarget::GetTargetByID(lookAtTargetID));
        break;
    case LookActionType::ClearLookTarget: cast.ClearLookAtTargets(actor); break;
    case LookActionType::EveryoneClearLookTarget: cast.ClearLookAtTargets(); break;
    }
}

std::string NuvDialogItem::GetUnprocessedLocalizedString() const {
    // The term wins, then the translation for the current language, then `overrideText`. The first
    // language has no entry in `translations` when the line was written in its block, so it takes
    // the last branch.
    const auto translation = translations.find(Localization::CurrentLanguage());
    std::string text = !localizationID.empty()             ? Utils::GetLoc(localizationID)
                       : translation != translations.end() ? translation->second
                                                           : overrideText;
    // "Hi // there" becomes "Hi|there": the spaces around the mark go with it. This applies to all
    // three sources, so a term may use either form.
    ReplaceAll(text, PAGE_BREAK, std::string(1, SEPARATOR));
    return text;
}

std::vector<std::string> NuvDialogItem::GetDialogParts() const {
    // Starts with one page, so an empty text gives one empty page, and "A||B" gives "A", an empty
    // page and "B". Going byte by byte is fine for UTF-8, where the bar's byte does not occur
    // inside a longer character.
    std::vector<std::string> parts(1);
    for (const char letter : GetUnprocessedLocalizedString()) {
        if (letter == SEPARATOR)
            parts.emplace_back();
        else
            parts.back() += letter;
    }
    return parts;
}

int NuvDialogItem::GetDialogPartsCount() const {
    return static_cast<int>(GetDialogParts().size());
}

std::string NuvDialogItem::GetLocalizedString(int index) const {
    // Throws `std::out_of_range` for an index past the last page. A negative index turns into a
    // huge number and throws as well.
    return GetDialogParts().at(static_cast<std::size_t>(index));
}

std::string NuvDialogItem::GetEditorPreviewString() const {
    // The mark depends on the term alone, so a line with translations but no term is marked too.
    return (localizationID.empty() ? "[!] " : "") + GetUnprocessedLocalizedString();
}
