#include "presentation/cameraControls/CameraMoveButton.h"

#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(CameraMoveButton, BASE(Button), FIELDS(rotAmt, spinSpeed, scaleSpeed, scaleAmt),
                   OPERATIONS(Do, Spin));
REGISTER_COMPONENT(CamNavButtons, FIELDS(navButtons), OPERATIONS(SetNavButtons));

void CameraMoveButton::OnStart() {
    _startRot = Owner().EulerAngles();
    _startScale = Owner().LocalScale().x;
    _offset = Random::Value();
}

void CameraMoveButton::OnUpdate() {
    Owner().SetRotation(Slerp(Owner().Rotation(), Euler(_startRot), spinSpeed * Time::Delta()));
    const float pulse = std::sin((Time::Now() + _offset) * scaleSpeed) * scaleAmt;
    Owner().SetLocalScale(Vector3(_startScale * (1 + pulse)));
}

void CameraMoveButton::Do() {
    Audio::Play("Woosh");
    Spin();
}

void CameraMoveButton::Spin() {
    if (rotAmt > 0)
        Owner().SetEulerAngles(_startRot + Vec3::UP * rotAmt);
}

void CamNavButtons::SetNavButtons(bool state) {
    for (Ref<SceneObject> button : navButtons)
        button->SetActive(state);
}
