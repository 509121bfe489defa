#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// A little house that a rabid dog ravages: the dog goes in, the house hops about, and after a while the dog bursts
/// out of the window with the house's star.
class RabidDogTrigger final : public Component {
public:
    Ref<SceneObject> dog;   ///< A body with a `Chase`, and a child "Particle Rabies" that plays while it is rabid.
    Ref<SceneObject> house; ///< A body.
    Ref<SceneObject> window;
    Ref<SceneObject> star; ///< A body, hidden in the house.
    Ref<ParticleSystem> glassParticles;
    bool houseHasBeenRavaged = false;

    void StartRavagingHouse();
    void BumpHouse();
    void BustOut();
    void LaunchStar();
    void Destroy();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsRabid(const SceneObject& creature) const;
};
