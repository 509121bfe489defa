/*
 * Turns a quad to the camera in each late update, and sets its alpha by how directly the camera
 * looks into the lamp. As the quad keeps turning, a holder made at the start keeps the lamp's own
 * direction.
 */
#include "presentation/light/LightHalo.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(LightHalo, FIELDS(quad, scale, lightColor, isOn, fadeByDistance, fadeCloserThanThis),
                   OPERATIONS(SetOn));

void LightHalo::OnStart() {
    _holder = World::Create("Light Halo Holder_" + quad->Name(), quad->Parent());
    // The quad's +z points into the lamp, so half a turn makes the holder's forward point out of
    // it.
    _holder->SetPose(quad->Position(), quad->Rotation() * Euler(0, 180, 0));
    quad->SetParent(_holder);
}

void LightHalo::OnLateUpdate() {
    if (!RM::camera)
        return;
    const Vector3 eye = RM::camera->Position();
    quad->SetRotation(LookRotation(quad->Position() - eye));
    quad->SetLocalScale(Vector3(scale));

    MaterialProperties& block = quad->Get<Renderer>()->PropertyBlock();
    block.SetColor(lightColor);
    block.SetFloat("_Alpha", isOn ? AlphaSeenFrom(eye) : 0);
}

float LightHalo::AlphaSeenFrom(Vector3 eye) const {
    // 1 straight in front of the lamp, 0 from the side, negative from behind.
    const float facing = Dot(_holder->Forward(), Normalized(eye - quad->Position()));
    const float alpha = VrinEasing::EaseInOutExpo(0, 1, facing);
    if (!fadeByDistance)
        return alpha;
    // With the default of 100, a camera 50 units away gives 0.5, which is eased to a quarter of
    // the alpha.
    return alpha * VrinEasing::EaseInQuad(0, 1, InverseLerp(0, fadeCloserThanThis, Distance(eye, Owner().Position())));
}
