#pragma once

#include "platform/scene/Component.h"

#include <string>

class Animator;
class ButtonToCam;
class Camera;
class HeadLookAt;
class NuvCharacterLookTarget;
class NuvDialogActor;

/// The figure that stands for one actor in one context, with a close-up shot of its own.
/// The close-up looks along the object's +z, so the figure is turned round to face it.
class NuvDialogCharacter final : public Component {
public:
    /// Where the speaker stands, for the dialogue box's arrow.
    enum class ScreenType { Default, OffscreenLeft, OffscreenRight };

    Ref<NuvDialogActor> associatedActor;
    Ref<SceneObject> character; ///< Shown only while `context` is the actor's current one. Empty for a mere voice.
    std::string context = "DEFAULT";
    ScreenType _screenType = ScreenType::Default;

    // The close-up
    /// Units added to the close-up's distance and height, to its aim to the side, and to the height that it aims at.
    float camDistOffset = 0, camHeightOffset = 0, camXOffset = 0, camTargetYOffset = 0;
    float camRotationOffset = 0, camFOVoffset = 0; ///< Degrees.
    bool forceCameraCut = false;
    bool customizeCamera = false;          ///< Uses the next two fields.
    Vector2 customCameraBounds{4, 150000}; ///< Near and far clip planes.
    float customEaseSpeed = 10;            ///< Its `ButtonToCam`'s `easeSpeed`, with `customizeCamera`.
    bool _offsetCamWithMousePos = true;

    bool Matches(Ref<NuvDialogActor> actor, const std::string& newContext) const;
    /// Becomes the speaker, and answers true, if it stands for that actor in that context; else it listens.
    bool TryShowActor(Ref<NuvDialogActor> actor, const std::string& newContext);
    void TrySetSpeaker(Ref<NuvDialogActor> actor, const std::string& newContext);
    void TrySetSpeakerOther(Ref<NuvDialogActor> actor, const std::string& newContext);
    void TrySetLookTarget(Ref<NuvCharacterLookTarget> target, const std::string& newContext);
    void TryClearLookTarget(const std::string& newContext);
    void SetHeadLookAt(bool lookAtSpeaker);
    void SetTag(const std::string& newTag);
    void PlayAnimation(const std::string& animationName);

    /// Moves the camera to the close-up.
    void DoBTC();
    void SetBTCToCut();
    void SetBTCToEase();
    Vector3 GetCameraLookPosition() const;
    float GetCameraDist() const;
    Ref<Animator> GetAnimator() const { return _animator; }
    /// Names the object after its actor and context.
    void UpdateName();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Setup();
    void BuildCloseUp();
    void UpdateCameraPos();
    void AimCloseUp();
    void ChooseMove();
    bool IsTalking() const;

    Ref<ButtonToCam> _btc;
    Ref<Camera> _cam;
    Ref<HeadLookAt> _headLookAt;
    Ref<Animator> _animator;
    Vector3 _cameraPos{};
    bool _wasCharacterIntroduced = false;
};
