#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// A coop that eats what carries its tag. Once it has eaten enough it wakes, the camera moves on, and a few seconds
/// later its payload pops out. After that it counts again from -1, so one more than it needed wins it again.
class ChickenCoopTrigger final : public Component {
public:
    static constexpr float POP_OUT_DELAY = 6.1f; ///< Seconds from the wake to the payload.

    std::string entrantTag;         ///< What it eats.
    int numberOfEntrantsNeeded = 0; ///< Set it: at 0 or 1 the first thing it eats wakes it.
    int currentEntrants = 0;
    Ref<SceneObject> coop;                  ///< Its object plays the clip "wake".
    Ref<SceneObject> payload;               ///< It and its children may have bodies. Switched off until it pops out.
    Ref<SceneObject> payloadLaunchPosition; ///< Where it pops out.
    Ref<ParticleSystem> particleDirt;
    CueName eggWalkerSound; ///< At the wake.

    void SetAllKinematic(bool kinematic);
    void Win();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Routine PopOutRoutine();
};
