#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ParticleSystem;
class Renderer;

/// The landing pose of one cement block in a layout. It is only a marker: nothing of it acts at run time.
class BossCementBlockTemplate final : public Component {
public:
    bool _debugDraw = false; ///< An authoring mark only: the game draws nothing of a marker.
};

/// One layout of cement blocks: the markers under a holder, used when the boss has been hit `difficulty` times.
struct BossCementBlockTemplateSet {
    int difficulty = 1; ///< Hits the boss has taken; 0 for the first attack.
    Ref<SceneObject> cementBlockTemplateHolder;
    std::vector<Ref<BossCementBlockTemplate>> cementBlockTemplates; ///< Gathered on the first request.

    /// Every marker on and under the holder, depth first, gathered once and kept.
    const std::vector<Ref<BossCementBlockTemplate>>& GetCementBlockTemplates();
};

/// A big cement block that the boss's gun drops onto a marker, and that later squashes flat and fades away. The gun
/// keeps a pool of them and reuses each from attack to attack.
class BossCementBlock final : public Component {
public:
    static constexpr float fallStartHeight = 8; ///< Above the marker.

    Ref<SceneObject> blockTransform; ///< The visible block, hidden while not in use.
    Ref<Renderer> blockRenderer;
    float fallTime = 0.6f; ///< Seconds of the drop.
    float screenShakeForce = 0.5f;
    Ref<ParticleSystem> slamParticles; ///< Optional, like the next.
    Ref<ParticleSystem> meltParticles;
    float meltTime = 0.5f; ///< Seconds.

    void Slam(Ref<SceneObject> position);
    Routine SlamRoutine(Ref<SceneObject> position);
    /// A hidden block is left alone.
    void Melt();
    /// Clamped to 0..1.
    void SetMaterialAlpha(float alpha);
    float GetMaterialAlpha() const { return _alpha; }
    bool IsStanding() const;

private:
    void OnStart() override;
    Routine MeltRoutine();

    float _alpha = 1;
    RoutineHandle _fall;
};
