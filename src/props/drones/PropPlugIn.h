#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// A swallowable, tagged "mouse", that snaps into a socket when a drone touches it. Once unplugged, it must go down the
/// hole before it will plug in again.
class PropPlugIn final : public Component {
public:
    Ref<SceneObject> pluginPosition;
    CueName pluginAudioClip; ///< Optional, like the particles.
    Ref<ParticleSystem> pluginParticles;
    EventList onPluggedIn;

    void OnPlugIn();
    void OnUnplug();
    void DebugPlugIn();

private:
    void OnUpdate() override;
    void SetPluggedIn(bool pluggedIn);
    void MoveToSocket() const;

    bool _pluggedIn = false;
    bool _canPlugIn = true;
};
