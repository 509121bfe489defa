#pragma once

#include "core/motion/SpringFloat.h"
#include "platform/math/Shapes.h"
#include "platform/scene/Component.h"

class Animator;
class Camera;
struct NuvGameUICharacter;

/// A level's display: the portrait of whoever steers the hole, and the ring that films what it would launch next.
class NuvGameUI final : public Component {
public:
    enum class Character { None, Raccoon, Nell };
    /// A portrait's animator has a state of each name.
    enum class Emote { Idle, Amused, Scared, Confused, Bored, MoveCamera, Victory };

    Ref<SceneObject> uiHolder;
    Ref<SceneObject> raccoonUIHolder; ///< The portrait panel. The ring panel grows to the same scale.
    std::vector<NuvGameUICharacter> characters;

    Ref<SceneObject> holeUIHolder; ///< The ring panel.
    Ref<SceneObject> holeUIRingHolder;
    Ref<SceneObject> holeUIRingSign;  ///< Optional: on the ring's knob, shown only while there is something to throw.
    Ref<Camera> renderCam;            ///< Orthographic. Its first child is a backdrop with an "_Amount".
    float holeRenderCamSize = 0.075f; ///< Side of the filmed square, in viewport units.
    float holeUIRingScaleDownAmount = 0.5f; ///< The ring's size while the hole is empty.
    float _camZoffset = 10;                 ///< Units from the camera to the middle of the hole.
    SpringFloat holeUIRotationSpring, holeUIScaleSpring, renderCamPositionSpring;

    /// While locked, a letterbox no longer hides or shows the display.
    void SetLockUI(bool lockUI) { _lockUI = lockUI; }
    /// Lasts only until the next frame, unless locked.
    void SetUIVisible(bool vis);

    void SetCharacter(Character newChar);
    void ClearCharacters();
    Ref<Animator> GetCharacterAnimator() const;
    void SetRaccoonUI(bool vis, bool animate);
    /// Dropped while the portrait is hidden.
    void SetRaccoonEmotion(Emote newEmote);

    void SetHoleUI(bool vis, bool animate);
    /// Parks the object itself far from the level and films it there. None empties the ring.
    void SetNewHoleObject(Ref<SceneObject> newHoleObj, bool goingIn);
    void OnHoleObjectLaunch();

private:
    void OnStart() override;
    void OnUpdate() override;
    void HidePanels();
    RoutineHandle PopPanel(Ref<SceneObject> panel, bool vis, std::function<void()> onHidden);
    void PlaceRenderCamera();
    void AnimateRing();
    void HoldObjectForFilming();
    void SetRingFilled(bool filled);
    /// The box round the hole on screen, while the main camera sees it.
    std::optional<Rect> HoleOnScreen() const;
    /// Takes the portrait down out of the way while the hole lies under it, where the player would lose it.
    void DuckPortraitFromHole();

    Ref<SceneObject> holeObj;
    Ref<SceneObject> renderCamBG;
    Vector3 upHolderStartPos{};
    Vector3 raccoonUIStartScale{};
    Vector3 portraitStartPos{};
    std::optional<Rect> _portraitOnScreen; ///< Where the portrait stands when up.
    float _portraitDuck = 0;               ///< 0 up, 1 wholly down.
    bool _portraitDucking = false;
    float renderCamStartOrtho = 1, renderCamBGStartScale = 1, holeUIRingStartScale = 1;
    RoutineHandle _raccoonUIRoutine, _holeUIRoutine;
    std::size_t _currentCharacterIndex = 0;
    bool raccoonUIVisible = false;
    bool holeUIVisible = false;
    bool _lockUI = false;
    bool _ringFilming = false; ///< The ring's camera is meant to run, while the display is on screen.
};

struct NuvGameUICharacter {
    NuvGameUI::Character _character = NuvGameUI::Character::None;
    Ref<SceneObject> _characterHolder;
    Ref<Animator> _characterAnimator; ///< Optional.

    void SetVisible(bool vis) const { _characterHolder->SetActive(vis); }
};
