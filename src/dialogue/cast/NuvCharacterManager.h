#pragma once

#include "platform/scene/Component.h"

#include <map>
#include <string>
#include <vector>

class NuvCharacterContextSet;
class NuvCharacterLookTarget;
class NuvDialogActor;
class NuvDialogCharacter;
class NuvDialogShot;

/// A scene's cast. It keeps each actor's current context, shows only the figures of those contexts, and passes what a
/// conversation asks of an actor to the right figure. Asking for an actor that it does not know addresses nobody.
class NuvCharacterManager final : public Component {
public:
    Ref<NuvCharacterContextSet> startingContextSet;

    /// Gathers the characters and shots of the loaded scenes, and puts every actor in its starting context.
    void Setup();
    void RefreshAvailableCharacters() { Setup(); }

    void SetCharacterContext(Ref<NuvDialogActor> actor, const std::string& context);
    void SetCharacterContextSet(Ref<NuvCharacterContextSet> contextSet);
    void UpdateCharacterContexts();

    /// Makes the actor the speaker of a page, and takes the camera there.
    void TrySetCharacter(Ref<NuvDialogActor> actor);
    /// Everyone else looks at the actor.
    void TrySetSpeaker(Ref<NuvDialogActor> actor);
    void TrySetActorLook(Ref<NuvDialogActor> actorLooking, Ref<NuvDialogActor> actorBeingLookedAt);
    /// An empty target clears it. Without an actor, these two address everyone.
    void TrySetLookTarget(Ref<NuvDialogActor> actor, Ref<NuvCharacterLookTarget> lookTarget);
    void TrySetLookTarget(Ref<NuvCharacterLookTarget> lookTarget);
    void ClearLookAtTargets(Ref<NuvDialogActor> actor);
    void ClearLookAtTargets();
    void TryPlayAnimation(Ref<NuvDialogActor> actor, const std::string& animationName);
    void TryCamera(const std::string& cameraID);

    /// Whether the last close-up was a forced cut, after which the next one cuts too.
    void SetForceCut(bool cut) { _lastCamWasForceCut = cut; }
    bool GetForceCut() const { return _lastCamWasForceCut; }

    // For developers: a heading, then one name a line.

    static std::string GetAvailableContextInfo(Ref<NuvDialogActor> actor);
    static std::string GetAvailableShotIDs();
    static std::string GetAvailableSceneEventIDs();
    static std::string GetAvailableAnimations(Ref<NuvDialogActor> actor);

private:
    void OnStart() override;

    bool Knows(Ref<NuvDialogActor> actor) const { return actor && _actorContexts.contains(actor); }
    const std::string& ContextOf(Ref<NuvDialogActor> actor) const { return _actorContexts.at(actor); }
    /// Those that still exist.
    std::vector<Ref<NuvDialogCharacter>> Characters() const;
    std::vector<Ref<NuvDialogCharacter>> CharactersOf(Ref<NuvDialogActor> actor) const;

    std::vector<Ref<NuvDialogCharacter>> _sceneCharacters;
    std::map<Ref<NuvDialogActor>, std::string> _actorContexts;
    std::map<std::string, Ref<NuvDialogShot>> _dialogShots;
    bool _lastCamWasForceCut = false;
};
