#pragma once

#include "dialogue/cast/NuvDialogCharacter.h"

#include <vector>

class NuvDialogActor;
class NuvDialogBoxActor;
class Renderer;
class StyledText;
struct NuvDialogItem;

/// The HUD's box for spoken lines, and the letterbox that goes with them and with cutscenes.
class NuvDialogBox final : public Component {
public:
    Ref<SceneObject> holder; ///< Active while the box shows.
    Ref<StyledText> dialogText;
    Ref<StyledText> actorNameText;
    Ref<Renderer> actorBoxRenderer; ///< Takes the speaker's colour.
    std::vector<Ref<NuvDialogBoxActor>> actors;
    Ref<SceneObject> nextGraphic; ///< Pops up when the player may move on.
    Ref<SceneObject> letterboxTop, letterboxBottom;
    Ref<SceneObject> offscreenTalkerUI; ///< An arrow to a speaker outside the picture.

    void ShowDialogBox();
    /// And the letterbox. A read-out that this cuts short still reports its end.
    void HideDialogBox();
    bool GetIsShowing() const { return _isShowing; }
    void SetDialogItem(const NuvDialogItem& newItem);
    void SetNextGraphic(bool show);

    /// The bars stay away from a level whose picture already has some.
    void SetLetterbox(bool on);
    bool GetLetterboxShowing() const { return letterboxTop && letterboxTop->IsActive(); }
    /// True also while the bars stay away.
    bool GetLetterboxWanted() const { return _letterboxWanted; }

    void SetOffscreenTalkerUI(NuvDialogCharacter::ScreenType screenType);
    void SetOffscreenTalkerUI(bool on);

private:
    void OnStart() override;

    void ShowSpeaker(Ref<NuvDialogActor> actor);
    void ClearSpeaker();

    bool _isShowing = false;
    bool _letterboxWanted = false;
    Vector3 _nextGraphicStartScale = Vec3::ONE;
    RoutineHandle _nextGraphicEase;
    Vector3 _offscreenTalkerUIStartScale = Vec3::ONE;
    std::string _lastActorName;
    std::string _lastLanguage; ///< Of the name on the plate.
};
