#pragma once

#include "platform/scene/Component.h"

class Camera;
class Material;
class ParticleSystem;

/// A spot that the hole can smell from right below. Its own smell shows as the hole comes near, and sniffing it without
/// a break for long enough offers its camera through the HUD.
class SmellTrigger final : public Component {
public:
    Ref<Camera> cam;        ///< The view that smelling it offers.
    float smellTime = 0.5f; ///< Seconds of unbroken sniffing.
    float smellTimer = 0;   ///< Seconds of sniffing so far.
    bool smelled = false;
    Ref<ParticleSystem> particles;
    Ref<Material> particleMat; ///< Taken from the particles when it starts.
    float radius = 5;          ///< The smell shows nearer than this.
    float maxAlpha = 0.5f;     ///< The most opacity of its smell, 0..1.
    bool canExpire = true;     ///< Switches itself off once smelled.
    bool smelledThisFrame = false;

    void OnSmell();
    void OnActivated();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    float AlphaAt(float distance) const;
};
