#pragma once

#include "platform/scene/Component.h"

class GameCutscene;
class HeadLookAt;
class ParticleSystem;

/// A bird that tips forward to drink from the hole, and may have opinions about it.
///
/// It sits on the trigger that a full hole must reach. The drinking itself is the hole's doing: its mouth empties it
/// when the beak, a collider tagged "stop water", comes in.
class DrinkingBird final : public Component {
public:
    enum class Mode {
        Normal, ///< Only drinks.
        Picky,  ///< Judges each soup, and moves the camera on for a good one.
    };

    Mode birdMode = Mode::Normal;
    Ref<SceneObject> body, head;
    Ref<SceneObject> chest;               ///< Optional: swells with every drink.
    float animTime = 1;                   ///< Seconds for one tip.
    float bodyXRot = -120, headXRot = 60; ///< Degrees.
    float stopTime = 0.045f;              ///< It stops drinking this long after the last `TryDrink`.
    Ref<ParticleSystem> spitParticles;
    Ref<HeadLookAt> headLookAt; ///< Optional.
    Ref<GameCutscene> secretCutscene;
    float chestScaleAmt = 0; ///< Added to the chest's scale as it swells.

    /// Call on every physics step for as long as there is something to drink.
    void TryDrink();
    void OnDrinkWater();
    bool GetIsDrinking() const { return _isDrinking; }

    /// Ends a motion, and starts the reaction that was waiting for that.
    void StopAnimating();

private:
    enum class Reaction { None, Like, Dislike, Secret };

    void OnUpdate() override;

    void StartDrinking();
    void StopDrinking();
    void Swing(float bodyDegrees, float headDegrees);
    static Reaction JudgeSoup();

    Routine PlayLike();
    Routine PlayDislike();
    Routine PlaySecret();
    void BeginReaction();
    void SetHeadAiming(bool on);

    bool _isDrinking = false;
    bool _isAnimating = false;
    float _stopTimer = 0;
    Reaction _queuedReaction = Reaction::None;
};
