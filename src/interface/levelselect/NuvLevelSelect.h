#pragma once

#include "core/motion/SpringVector3.h"
#include "interface/levelselect/NuvMaterialTransition.h"
#include "interface/widgets/ArrowRepeat.h"
#include "platform/scene/Component.h"
#include "presentation/sound/MusicTrack.h"

class ButtonDeluxe;
class DeliveryPostcard;
class NuvDelivery;
class NuvHudStateButton;
class NuvLevelSelectProgressDisplay;
class NuvLocalizedText;
class StyledText;

/// The window from which any delivery is played again. Playing one moves the save to it.
class NuvLevelSelect final : public Component {
public:
    Ref<SceneObject> levelSelectHolder; ///< Rests at its parent's origin, and is active only while shown or sliding.
    Ref<StyledText> levelText;          ///< The heading.
    NuvMaterialTransition materialTransition;
    Ref<NuvHudStateButton> navButtonBack; ///< Running only while the window is up.
    Ref<ButtonDeluxe> playButton;
    Ref<NuvLevelSelectProgressDisplay> progressDisplay;
    Ref<Renderer> levelThumbRenderer;
    Ref<DeliveryPostcard> postcard; ///< Optional. Supplies the thumbnail of a delivery that has none.
    Ref<NuvLocalizedText> levelNameText;
    Ref<SceneObject> characterHolder;
    Ref<SceneObject> missingCharacter; ///< Optional. Stands in for a delivery that has no customer.

    void SetLevelSelectWindow(bool show, bool animate);
    void DebugShowLevelSelect() { SetLevelSelectWindow(true, true); }
    /// Shows that entry of the level-select list.
    void SetLevel(int deliveryIndex);

    /// Forward above 0 and otherwise back, round and round.
    void OnPressButtonNavigate(int direction);
    void OnPressButtonBack() { SetLevelSelectWindow(false, true); }
    void OnPressButtonPlay();

private:
    void OnStart() override;
    void OnUpdate() override;
    void CreateCharacters();
    void Animate(bool show);
    void SwapMusic(bool show);
    void ShowCharacter(int deliveryIndex);
    void ShowThumbnail(const NuvDelivery& delivery);

    std::vector<Ref<SceneObject>> _characters; ///< By entry. Some may be the same, or empty.
    Vector3 _characterHolderStartScale{};
    SpringVector3 _playButtonSpring{70, 0.3f};
    ArrowRepeat _arrows;
    RoutineHandle _materialTransitionRoutine, _setLevelSelectWindowRoutine, _characterAnimationRoutine,
        _setThumbRoutine;
    MusicTrack _currentMusic = MusicTrack::none; ///< What played when the window opened.
    int _currentDeliveryIndex = 0;
    bool _isShowing = false;
};
