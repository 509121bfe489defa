/*
 * One flag, read afresh each frame, drives the force generators, the sound and the width that the
 * mesh eases towards. The object trails the hole whether the whirlwind is open or not.
 */
#include "hole/attachments/Vacuum.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "hole/HoleScale.h"
#include "platform/audio/Audio.h"
#include "platform/physics/forces/ForceGenerator.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Vacuum, FIELDS(rotSpeed, mesh, forceGens));

namespace {

constexpr float FOLLOW_RATE = 20;

} // namespace

void Vacuum::OnStart() {
    // The height is kept before the mesh is flattened to no width, since OnUpdate rebuilds the
    // whole scale from it.
    _height = mesh->LocalScale().y;
    mesh->SetLocalScale({0, _height, 0});
}

void Vacuum::OnUpdate() {
    const bool open = DebugControls::KeyHeld(KeyCode::T);
    for (const Ref<ForceGenerator> generator : forceGens)
        generator->SetEnabled(open);
    if (!open)
        Audio::Stop("Tornado");
    else if (!Audio::IsPlaying("Tornado"))
        Audio::Play("Tornado");

    const float width = open ? RM::holeScale->GetScale() : 0;
    // At 60 frames a second a third of the remaining gap closes each frame.
    const float share = FOLLOW_RATE * Time::Delta();
    mesh->SetLocalScale(Lerp(mesh->LocalScale(), Vector3(width, _height, width), share));
    Owner().SetPosition(Lerp(Owner().Position(), RM::holePos, share));
    mesh->RotateLocal(Euler(0, -rotSpeed, 0));
}
