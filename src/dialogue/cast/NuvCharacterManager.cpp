/*
 * Passes a conversation's wishes, such as who speaks, who looks where and which shot to use, on to
 * the characters and shots in the scene. Setup gathers these and gives each actor a context, which
 * goes along with requests to characters so that the right one can answer. What appears after
 * Setup can't be addressed until it runs again, and what has gone since is filtered out on use.
 * The GetAvailable methods search the world instead and need no Setup.
 */
#include "dialogue/cast/NuvCharacterManager.h"

#include "core/RM.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/box/NuvDialogBox.h"
#include "dialogue/cast/NuvCharacterLookTarget.h"
#include "dialogue/cast/NuvDialogShot.h"
#include "dialogue/script/NuvCharacterContextSet.h"
#include "dialogue/script/NuvDialogActor.h"
#include "interface/events/NuvSceneEventDatabase.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

// Before the hub, which sets contexts as it starts.
REGISTER_COMPONENT(NuvCharacterManager, PRIORITY(-10), FIELDS(startingContextSet),
                   OPERATIONS(Setup, RefreshAvailableCharacters, SetCharacterContextSet, TryCamera, SetForceCut));

void NuvCharacterManager::OnStart() {
    RM::nuvCharacterManager = this;
    Setup();
}

// Starts over: contexts set earlier go back to DEFAULT before the starting set is laid over them.
void NuvCharacterManager::Setup() {
    _sceneCharacters = World::FindAll<NuvDialogCharacter>();
    // Contexts are kept by actor, so a character without one couldn't be addressed.
    std::erase_if(_sceneCharacters, [](Ref<NuvDialogCharacter> character) { return !character->associatedActor; });

    _actorContexts.clear();
    // Several characters may share an actor; emplace then keeps the first entry, and they share
    // one context.
    for (const Ref<NuvDialogCharacter> character : _sceneCharacters)
        _actorContexts.emplace(character->associatedActor, "DEFAULT");
    if (startingContextSet)
        SetCharacterContextSet(startingContextSet);
    else
        UpdateCharacterContexts();

    _dialogShots.clear();
    // Of two shots with one id, the first found stays in use.
    for (const Ref<NuvDialogShot> shot : World::FindAll<NuvDialogShot>())
        if (!_dialogShots.emplace(shot->shotID, shot).second)
            Log::Warning("There are two dialogue shots called '{}'", shot->shotID);
}

// The copy leaves out characters destroyed since Setup, and lets a caller loop on even if a call
// changes _sceneCharacters.
std::vector<Ref<NuvDialogCharacter>> NuvCharacterManager::Characters() const {
    std::vector<Ref<NuvDialogCharacter>> characters = _sceneCharacters;
    std::erase_if(characters, [](Ref<NuvDialogCharacter> character) { return !character; });
    return characters;
}

std::vector<Ref<NuvDialogCharacter>> NuvCharacterManager::CharactersOf(Ref<NuvDialogActor> actor) const {
    std::vector<Ref<NuvDialogCharacter>> characters = Characters();
    std::erase_if(characters, [&](Ref<NuvDialogCharacter> character) { return character->associatedActor != actor; });
    return characters;
}

void NuvCharacterManager::SetCharacterContext(Ref<NuvDialogActor> actor, const std::string& context) {
    _actorContexts[actor] = context;
    UpdateCharacterContexts();
}

void NuvCharacterManager::SetCharacterContextSet(Ref<NuvCharacterContextSet> contextSet) {
    // Actors that the set doesn't name keep their context. Objects are switched once, after the
    // last entry, so none goes by a half-applied set.
    for (const auto& [actor, context] : contextSet->actorContexts)
        _actorContexts[actor] = context;
    UpdateCharacterContexts();
}

void NuvCharacterManager::UpdateCharacterContexts() {
    // With one actor's characters in DEFAULT and NIGHT, a context of NIGHT switches the first
    // one's object off and the second one's on.
    for (const Ref<NuvDialogCharacter> character : Characters())
        if (character->character)
            character->character->SetActive(character->context == ContextOf(character->associatedActor));
}

void NuvCharacterManager::TrySetCharacter(Ref<NuvDialogActor> actor) {
    if (!Knows(actor))
        return;
    NuvDialogSystem& runner = *RM::nuvDialogSystem;
    // Every character is asked, not just this actor's, and the last to accept becomes the current
    // one. The dialogue box must be set by then, unless a shot holds the camera, in which case the
    // arrow is left alone.
    for (const Ref<NuvDialogCharacter> character : Characters()) {
        if (!character->TryShowActor(actor, ContextOf(actor)))
            continue;
        runner.SetCurrentCharacter(character);
        if (!runner.GetIsUsingManualCameraControl())
            runner.GetCurrentDialogBox()->SetOffscreenTalkerUI(character->_screenType);
    }
}

void NuvCharacterManager::TrySetSpeaker(Ref<NuvDialogActor> actor) {
    if (Knows(actor))
        for (const Ref<NuvDialogCharacter> character : Characters())
            character->TrySetSpeaker(actor, ContextOf(actor));
}

void NuvCharacterManager::TrySetActorLook(Ref<NuvDialogActor> actorLooking, Ref<NuvDialogActor> actorBeingLookedAt) {
    // If the looking actor has no character here, the other side isn't told either.
    for (const Ref<NuvDialogCharacter> looking : CharactersOf(actorLooking)) {
        looking->TrySetSpeakerOther(actorLooking, ContextOf(actorLooking));
        for (const Ref<NuvDialogCharacter> lookedAt : CharactersOf(actorBeingLookedAt))
            lookedAt->TrySetSpeaker(actorBeingLookedAt, ContextOf(actorBeingLookedAt));
    }
}

void NuvCharacterManager::TrySetLookTarget(Ref<NuvDialogActor> actor, Ref<NuvCharacterLookTarget> lookTarget) {
    for (const Ref<NuvDialogCharacter> character : CharactersOf(actor))
        character->TrySetLookTarget(lookTarget, ContextOf(actor));
}

void NuvCharacterManager::TrySetLookTarget(Ref<NuvCharacterLookTarget> lookTarget) {
    for (const Ref<NuvDialogCharacter> character : Characters())
        character->TrySetLookTarget(lookTarget, ContextOf(character->associatedActor));
}

void NuvCharacterManager::ClearLookAtTargets(Ref<NuvDialogActor> actor) {
    for (const Ref<NuvDialogCharacter> character : CharactersOf(actor))
        character->TryClearLookTarget(ContextOf(actor));
}

void NuvCharacterManager::ClearLookAtTargets() {
    // Every character gets a null target, whereas the form for one actor uses TryClearLookTarget.
    TrySetLookTarget(nullptr);
}

void NuvCharacterManager::TryPlayAnimation(Ref<NuvDialogActor> actor, const std::string& animationName) {
    // An actor may have characters in several contexts; one must match the current context and be
    // active to play the animation.
    for (const Ref<NuvDialogCharacter> character : CharactersOf(actor))
        if (character->Matches(actor, ContextOf(actor)) && character->Owner().IsActive())
            character->PlayAnimation(animationName);
}

void NuvCharacterManager::TryCamera(const std::string& cameraID) {
    const auto found = _dialogShots.find(cameraID);
    // An unknown id, or a shot that has gone since Setup, leaves the camera as it is.
    if (found == _dialogShots.end() || !found->second) {
        Log::Info("No camera");
        return;
    }
    Log::Info("Camera Control: {}", cameraID);
    Log::Info("--> {}", found->second->Owner().Name());
    found->second->DoBtc();
}

std::string NuvCharacterManager::GetAvailableContextInfo(Ref<NuvDialogActor> actor) {
    std::string text = "Available Contexts:\n";
    // A context shared by two of the actor's characters is listed twice.
    for (const Ref<NuvDialogCharacter> character : World::FindAll<NuvDialogCharacter>())
        if (character->associatedActor == actor)
            text += character->context + '\n';
    return text;
}

std::string NuvCharacterManager::GetAvailableShotIDs() {
    std::string text = "Available Shots:\n";
    for (const Ref<NuvDialogShot> shot : World::FindAll<NuvDialogShot>())
        text += shot->shotID + '\n';
    return text;
}

std::string NuvCharacterManager::GetAvailableSceneEventIDs() {
    std::string text = "Available Events:\n";
    for (const Ref<NuvSceneEventDatabase> database : World::FindAll<NuvSceneEventDatabase>())
        for (const NuvSceneEvent& event : database->events)
            text += event.id + '\n';
    return text;
}

std::string NuvCharacterManager::GetAvailableAnimations(Ref<NuvDialogActor> actor) {
    std::string text = "Available Animations:\n";
    for (const Ref<NuvDialogCharacter> character : World::FindAll<NuvDialogCharacter>()) {
        if (character->associatedActor != actor || !character->GetAnimator())
            continue;
        for (const std::string& clip : character->GetAnimator()->ClipNames())
            text += clip + '\n';
        // The first of the actor's characters with an animator speaks for the rest, even if it has
        // no clips.
        break;
    }
    return text;
}
