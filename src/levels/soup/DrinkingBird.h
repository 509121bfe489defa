#pragma once

#include "platform/scene/Component.h"

class GameCutscene;
class HeadLookAt;
class ParticleSystem;

/// A bird that tips forward to drink from the hole, and may have opinions about it.
class DrinkingBird final : public Component {
public:
    enum class Mode { Normal, Picky };

    Mode birdMode = Mode::Normal;
    Ref<SceneObject> body, head, chest;
    float animTime = 1; ///< Seconds for one tip.
    float bodyXRot = -120, headXRot = 60;
    float stopTime = 0.045f; ///< It stops drinking this long after the last `TryDrink`.
    Ref<ParticleSystem> spitParticles;
    Ref<HeadLookAt> headLookAt;
    Ref<GameCutscene> secretCutscene;
    float chestScaleAmt = 0;

    void TryDrink();
    void OnDrinkWater();
};
