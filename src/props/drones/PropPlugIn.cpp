/*
 * Pins the prop to a socket and hands it back to physics when unplugged. While it is plugged in,
 * OnUpdate copies the socket's pose each frame, so the prop follows a socket that moves. Plugging
 * in spends _canPlugIn, which comes back when the prop sinks below y = -1, or through DebugPlugIn.
 */
#include "props/drones/PropPlugIn.h"

#include "core/Layer.h"
#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(PropPlugIn, FIELDS(pluginPosition, pluginAudioClip, pluginParticles, onPluggedIn),
                   OPERATIONS(OnPlugIn, OnUnplug, DebugPlugIn));

namespace {
constexpr float REARM_Y_POS = -1;
}

void PropPlugIn::OnPlugIn() {
    if (!std::exchange(_canPlugIn, false))
        return;
    SetPluggedIn(true);
    MoveToSocket();
    if (pluginParticles)
        pluginParticles->Play();
    Audio::Play(pluginAudioClip);
    onPluggedIn.Invoke();
}

void PropPlugIn::OnUnplug() {
    SetPluggedIn(false);
}

void PropPlugIn::DebugPlugIn() {
    _canPlugIn = true;
    OnPlugIn();
}

void PropPlugIn::SetPluggedIn(bool pluggedIn) {
    _pluggedIn = pluggedIn;
    // Falling, physics and collisions are all switched together, so that none of them pulls the
    // prop away from the pose that MoveToSocket gives it.
    Get<FallState>()->SetEnabled(!pluggedIn);
    Get<Rigidbody>()->isKinematic = pluggedIn;
    Owner().SetLayer(pluggedIn ? Layer::NoCollision : Layer::Default);
}

void PropPlugIn::MoveToSocket() const {
    Owner().SetPose(pluginPosition->Position(), pluginPosition->Rotation());
}

void PropPlugIn::OnUpdate() {
    if (_pluggedIn)
        MoveToSocket();
    if (Owner().Position().y < REARM_Y_POS)
        _canPlugIn = true;
}
