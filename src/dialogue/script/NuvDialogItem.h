#pragma once

#include "interface/effects/NuvOverlayManager.h"
#include "platform/audio/CueName.h"
#include "presentation/sound/MusicTrack.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class Node;
class NuvCharacterContextSet;
class NuvDelivery;
class NuvDialogActor;
class NuvDialogBlock;
class Reader;

/// One step of a conversation. Its type says which of the fields count.
struct NuvDialogItem {
    enum class Type {
        Dialog,
        SceneChange,
        BlockChain,
        MusicCue,
        SoundCue,
        LookAction,
        ContextSwap,
        Animation,
        CameraControl,
        CameraControlEnd,
        SceneEvent,
        Overlay,
        RefreshActors,
        Fade,
    };

    enum class LookActionType {
        None,
        LookAtActor,
        LookAtTarget,
        EveryoneLookAtActor,
        EveryoneLookAtTarget,
        ClearLookTarget,
        EveryoneClearLookTarget,
    };

    static constexpr char SEPARATOR = '|'; ///< Between the pages of a line.
    /// How content writes `SEPARATOR`, since there a bar stands between languages.
    static constexpr std::string_view PAGE_BREAK = " // ";

    Type type = Type::Dialog;
    Ref<NuvDialogActor> actor; ///< Who speaks, looks, changes context or is animated.
    float waitTime = 0;        ///< Seconds.

    // Dialog
    std::string localizationID;
    std::string overrideText = "Example text";       ///< Used when there is no term and no translation.
    std::map<std::string, std::string> translations; ///< Of a line written in its block, by language.
    bool waitForInput = true;
    std::string processedText; ///< The text of one page, in the copies made by `NuvDialogBlock::GetProcessedItems`.

    // Dialog and LookAction
    LookActionType lookActionType = LookActionType::None;
    Ref<NuvDialogActor> actorToLookAt;
    std::string lookAtTargetID;

    // SceneChange
    std::string sceneName;
    Ref<NuvDelivery> delivery; ///< Wins over `sceneName`.

    // BlockChain
    Ref<NuvDialogBlock> blockToChain;
    std::function<void()> onCompleteAction; ///< Handed on by the runner.

    // MusicCue
    MusicTrack musicTrack = MusicTrack::none;
    MusicAction musicAction = MusicAction::None;

    // SoundCue
    CueName soundEffectName;
    bool soundEffectStop = false;

    // ContextSwap
    std::string newCharacterContext;
    Ref<NuvCharacterContextSet> contextSet; ///< Wins over `actor` and `newCharacterContext`.

    // Animation
    std::string animationName;

    // CameraControl
    std::string shotID;
    bool endCamControlAutomatically = false;

    // SceneEvent
    std::string sceneEventID;

    // Overlay
    NuvOverlayManager::OverlayType overlayType = NuvOverlayManager::OverlayType::None;
    float overlayAnimationTime = 0;

    // Fade
    bool fadeIn = true;
    float fadeTime = 2;

    /// Carries out the step. Waiting is the runner's job.
    void Enter() const;
    void DoLookAction() const;

    std::string GetUnprocessedLocalizedString() const;
    /// The pages; empty ones stay.
    std::vector<std::string> GetDialogParts() const;
    int GetDialogPartsCount() const;
    std::string GetLocalizedString(int index) const;
    /// For tools: marks a line that has no term.
    std::string GetEditorPreviewString() const;

    void Read(const Node& node, Reader& reader);
};
