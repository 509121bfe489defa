/*
 * Lets a person puppeteer two characters from the keyboard while filming. Each key press either
 * aims the raccoon's head, with or without the shake, or advances one of two looping lists: Nell's
 * poses and the shots. Both lists work by switching objects on and off, and their indices wrap, so
 * callers simply pass the current index plus one. `OnStart` shows the first entry of each and
 * stores the raccoon's resting position, which `Look` needs later.
 */
#include "presentation/capture/PromoStreamerAnimator.h"

#include "core/motion/VrinEasing.h"
#include "creatures/head/HeadLookAt.h"
#include "platform/input/Input.h"
#include "platform/scene/Register.h"
#include "presentation/cameraMotion/ShakyCam.h"

REGISTER_RECORD(PromoStreamerAnimator::ShotSet, FIELDS(objects));
REGISTER_COMPONENT(PromoStreamerAnimator, FIELDS(raccoonHeadLookAt, raccoonShakyCam, lookTargetCough, lookTargetScreen,
                                                 lookTargetMic, lookTargetNell, nellAnimations, shots));

namespace {
// A pose of height scale 1 starts at 0.935 and springs back to 1, which gives the change a little
// pop.
constexpr Vector3 POSE_SQUASH{1, 0.935f, 1};
constexpr float POSE_POP_TIME = 0.125f;
} // namespace

void PromoStreamerAnimator::OnStart() {
    ShowPose(0);
    ShowShot(0);
    // Taken once, as the place to which `Look` returns him whenever he isn't coughing.
    _raccoonStartPos = raccoonHeadLookAt->Owner().Position();
    raccoonShakyCam->SetEnabled(false);
}

void PromoStreamerAnimator::OnUpdate() {
    // The checks are independent, so if several look keys go down in one frame the last one
    // checked wins, with S after the others.
    if (Input::Key(KeyCode::A).WasPressed())
        Look(lookTargetMic, false);
    if (Input::Key(KeyCode::W).WasPressed())
        Look(lookTargetScreen, false);
    if (Input::Key(KeyCode::D).WasPressed())
        Look(lookTargetNell, false);
    if (Input::Key(KeyCode::S).WasPressed())
        Look(lookTargetCough, true);
    if (Input::Key(KeyCode::Space).WasPressed())
        ShowPose(_nellIndex + 1);
    if (Input::Key(KeyCode::Z).WasPressed())
        ShowShot(_shotIndex + 1);
}

void PromoStreamerAnimator::Look(Ref<SceneObject> target, bool coughing) {
    raccoonHeadLookAt->SetTargetOverride(target);
    raccoonShakyCam->SetEnabled(coughing);
    // The shake is switched off first, then he is put back, so no leftover offset stays in his
    // position.
    if (!coughing)
        raccoonHeadLookAt->Owner().SetPosition(_raccoonStartPos);
}

void PromoStreamerAnimator::ShowPose(std::size_t index) {
    // An empty list would make the remainder below divide by zero.
    if (nellAnimations.empty())
        return;
    // With 3 poses, Space on the last one asks for 3, and 3 % 3 brings back pose 0.
    _nellIndex = index % nellAnimations.size();
    const Ref<SceneObject> shown = nellAnimations[_nellIndex];
    // Poses are compared by object and not by index, so one that is listed twice still ends up
    // switched on.
    for (Ref<SceneObject> pose : nellAnimations)
        pose->SetActive(pose == shown);
    VrinEasing::EaseLocalScaleFrom(shown, shown->LocalScale() * POSE_SQUASH, POSE_POP_TIME, EaseType::EaseOutElastic);
}

void PromoStreamerAnimator::ShowShot(std::size_t index) {
    if (shots.empty())
        return;
    _shotIndex = index % shots.size();
    // An object may be in several shots, so the shown one has the last word.
    for (const ShotSet& shot : shots)
        for (Ref<SceneObject> object : shot.objects)
            object->SetActive(false);
    for (Ref<SceneObject> object : shots[_shotIndex].objects)
        object->SetActive(true);
}
