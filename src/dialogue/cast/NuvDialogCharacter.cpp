/*
 * Gives one figure a close-up camera on a child object, keeps it aimed each frame, and moves the
 * view there when the figure speaks. Speaker and listeners meet through a tag: the speaking
 * figure's face carries it, and the other heads search for it. TryShowActor settles that first and
 * then, on a match, may call DoBTC, where ChooseMove picks a cut or an ease. The forced-cut flag
 * lives in the cast manager, so one figure's cut affects the next figure's move.
 */
#include "dialogue/cast/NuvDialogCharacter.h"

#include "core/RM.h"
#include "creatures/head/HeadLookAt.h"
#include "dialogue/CursorLean.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/cast/NuvCharacterLookTarget.h"
#include "dialogue/cast/NuvCharacterManager.h"
#include "dialogue/script/NuvDialogActor.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/camera/CamLookTarget.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(NuvDialogCharacter,
                   FIELDS(associatedActor, character, context, _screenType, camDistOffset, camHeightOffset, camXOffset,
                          camTargetYOffset, camRotationOffset, camFOVoffset, forceCameraCut, customizeCamera,
                          customCameraBounds, customEaseSpeed, _offsetCamWithMousePos),
                   OPERATIONS(DoBTC, SetBTCToCut, SetBTCToEase, PlayAnimation, SetHeadLookAt, UpdateName),
                   NAMING(State, PlayAnimation));

namespace {

constexpr float CAM_FOV = 21;
constexpr float CAM_DIST = 16;
constexpr float CAM_Y_OFFSET = 4.1f;
constexpr float CAM_TARGET_Y_NECK_OFFSET = -0.9f;
constexpr float CAM_TARGET_Y_OFFSET = -0.2f;
constexpr Vector2 CAM_BOUNDS{4, 150000};
constexpr Vector3 CURSOR_DRIFT{1, 0.66f, 1};
constexpr float EASE_SPEED = 10;
constexpr float EASE_SPEED_INTRODUCTION = 8;

constexpr const char* SPEAKER_TAG = "character"; ///< What listeners look at.
constexpr float LISTENING_DISTANCE = 50;
constexpr Vector2 LOOK_SPEEDS{4.5f, 8};

} // namespace

void NuvDialogCharacter::OnCreate() {
    Setup();
}

// The head is looked up first because SetHeadLookAt and the aiming in BuildCloseUp both read it.
// Found later, the first aim would use the object's own position instead.
void NuvDialogCharacter::Setup() {
    _headLookAt = Owner().GetInChildren<HeadLookAt>(Search::All);
    if (_headLookAt) {
        _headLookAt->lookAtHole = false;
        _headLookAt->lookSpeed = Random::Range(LOOK_SPEEDS);
    }
    SetHeadLookAt(true);
    BuildCloseUp();
    if (character)
        _animator = character->Get<Animator>();
}

void NuvDialogCharacter::BuildCloseUp() {
    SceneObject& mark = World::Create(Owner().Name() + "Cam", Owner());
    mark.SetTag(CameraManager::FOLLOW_TAG);

    const Vector2 bounds = customizeCamera ? customCameraBounds : CAM_BOUNDS;
    _cam = mark.Add<Camera>();
    _cam->SetEnabled(false);
    _cam->nearClip = bounds.x;
    _cam->farClip = bounds.y;

    _btc = mark.Add<ButtonToCam>();
    _btc->cam = _cam;
    _btc->silentCameraMove = true;
    _btc->easeSpeed = customizeCamera ? customEaseSpeed : EASE_SPEED;

    mark.Add<CamLookTarget>().dist = GetCameraDist();
    AimCloseUp();
}

void NuvDialogCharacter::OnUpdate() {
    AimCloseUp();
    if (_animator)
        _animator->SetBool("Talking", IsTalking());
}

bool NuvDialogCharacter::IsTalking() const {
    const Ref<NuvDialogSystem> runner = RM::nuvDialogSystem;
    return runner && runner->GetCurrentCharacter().Get() == this && runner->GetIsTextReading();
}

void NuvDialogCharacter::UpdateCameraPos() {
    const Vector3 direction = Euler(Vector3(0, camRotationOffset, 0)) * Owner().Forward();
    // With no offsets, an object at the origin facing +z gets its camera at (0, 4.1, -16), looking
    // the way the object faces. A camRotationOffset of 180 puts it at (0, 4.1, 16).
    _cameraPos =
        Owner().Position() - direction * (CAM_DIST + camDistOffset) + Vec3::UP * (CAM_Y_OFFSET + camHeightOffset);
    _cam->fieldOfView = CAM_FOV + camFOVoffset;
}

void NuvDialogCharacter::AimCloseUp() {
    UpdateCameraPos();
    SceneObject& mark = _cam->Owner();
    // Starting from the computed position each time keeps the cursor's lean from adding up over
    // the frames.
    mark.SetPosition(_cameraPos);
    if (_offsetCamWithMousePos)
        mark.TranslateLocal(CursorLean() * CURSOR_DRIFT);
    mark.LookAt(GetCameraLookPosition() + mark.Right() * camXOffset);
}

Vector3 NuvDialogCharacter::GetCameraLookPosition() const {
    // Without an offset, a head joint at height 5 gives an aim at height 4.1. A figure with no
    // HeadLookAt is aimed at from its own origin.
    if (_headLookAt)
        return _headLookAt->headJoint->Position() + Vec3::UP * (camTargetYOffset + CAM_TARGET_Y_NECK_OFFSET);
    return Owner().Position() + Vec3::UP * (camTargetYOffset + CAM_TARGET_Y_OFFSET);
}

float NuvDialogCharacter::GetCameraDist() const {
    return CAM_DIST;
}

void NuvDialogCharacter::DoBTC() {
    UpdateCameraPos();
    // Has to come before the flag is set, as the first move to a figure is chosen by it.
    ChooseMove();
    _wasCharacterIntroduced = true;
    _btc->Do();
}

void NuvDialogCharacter::ChooseMove() {
    NuvCharacterManager& cast = *RM::nuvCharacterManager;
    // A forced cut makes the next figure's move a cut too. If A forces and B and C do not, A and B
    // cut, and B's call resets the flag, so C is free to ease.
    if (forceCameraCut || cast.GetForceCut()) {
        cast.SetForceCut(forceCameraCut);
        _btc->type = CamMoveType::cut;
        return;
    }
    // Zero or less means views at least 90 degrees apart: 120 degrees gives -0.5 and cuts, 60
    // gives 0.5 and eases. An unforced first move eases whatever the angle.
    const bool facesApart = Dot(_cam->Owner().Forward(), RM::mainCamera->Owner().Forward()) <= 0;
    _btc->type = _wasCharacterIntroduced && facesApart ? CamMoveType::cut : CamMoveType::ease;
    _btc->easeSpeed = customizeCamera           ? customEaseSpeed
                      : _wasCharacterIntroduced ? EASE_SPEED
                                                : EASE_SPEED_INTRODUCTION;
    if (!_wasCharacterIntroduced)
        Audio::Play("Camera Whip");
}

void NuvDialogCharacter::SetBTCToCut() {
    _wasCharacterIntroduced = true;
    _btc->type = CamMoveType::cut;
}

void NuvDialogCharacter::SetBTCToEase() {
    _btc->type = CamMoveType::ease;
}

bool NuvDialogCharacter::Matches(Ref<NuvDialogActor> actor, const std::string& newContext) const {
    return actor == associatedActor && context == newContext;
}

bool NuvDialogCharacter::TryShowActor(Ref<NuvDialogActor> actor, const std::string& newContext) {
    // Runs without a match as well, so that a previous speaker loses the tag and listens again.
    TrySetSpeaker(actor, newContext);
    if (!Matches(actor, newContext))
        return false;
    // Under manual control the camera stays put, yet the answer is still true: it reports the
    // match, not a move.
    if (!RM::nuvDialogSystem->GetIsUsingManualCameraControl())
        DoBTC();
    return true;
}

void NuvDialogCharacter::TrySetSpeaker(Ref<NuvDialogActor> actor, const std::string& newContext) {
    const bool speaks = Matches(actor, newContext);
    // The speaker stops searching for the tag, since its own face is about to carry it.
    SetHeadLookAt(!speaks);
    SetTag(speaks ? SPEAKER_TAG : "");
}

void NuvDialogCharacter::TrySetSpeakerOther(Ref<NuvDialogActor> actor, const std::string& newContext) {
    if (!Matches(actor, newContext))
        return;
    SetHeadLookAt(true);
    Log::Info("Try set speaker other: {}, {}", actor->name, newContext);
}

void NuvDialogCharacter::TrySetLookTarget(Ref<NuvCharacterLookTarget> target, const std::string& newContext) {
    // Only the context is compared here, so the caller has to pick the figures of the right actor.
    if (_headLookAt && context == newContext)
        _headLookAt->SetCharacterLookTarget(target);
}

void NuvDialogCharacter::TryClearLookTarget(const std::string& newContext) {
    TrySetLookTarget(nullptr, newContext);
}

void NuvDialogCharacter::SetHeadLookAt(bool lookAtSpeaker) {
    if (!_headLookAt)
        return;
    _headLookAt->lookAtTags.assign(lookAtSpeaker ? 1 : 0, SPEAKER_TAG);
    _headLookAt->maxTagLookDist = lookAtSpeaker ? LISTENING_DISTANCE : 0;
}

void NuvDialogCharacter::SetTag(const std::string& newTag) {
    // Prefers the head joint, so that listeners look at the face rather than at the figure's
    // origin.
    if (const Ref<SceneObject> face = _headLookAt ? _headLookAt->headJoint : character)
        face->SetTag(newTag);
}

void NuvDialogCharacter::PlayAnimation(const std::string& animationName) {
    if (_animator)
        _animator->Play(animationName);
}

void NuvDialogCharacter::UpdateName() {
    // An actor named "Ann" gives "Character_Ann" in the context "DEFAULT", and
    // "Character_Ann_Angry" in "Angry".
    Owner().SetName(fmt::format("Character_{}{}", associatedActor ? associatedActor->name : "",
                                context == "DEFAULT" ? "" : '_' + context));
}
