#pragma once

#include "platform/scene/Component.h"

#include <vector>

class Animator;
class FallState;
class GameCutscene;
class ParticleSystem;

/// Stages the bunnies' breeding, and the earthquake that brings down the carrot house afterwards.
class BunniesManager final : public Component {
public:
    Ref<GameCutscene> orgyCutscene;
    Ref<SceneObject> orgyCutsceneHolder; ///< Follows the hole.
    Ref<SceneObject> holeCutscenePosition;
    Ref<SceneObject> carrotHouseHolder;
    Ref<ParticleSystem> carrotHouseBreakParticles;
    Ref<Animator> carrotHouseAnimator;
    std::vector<Ref<FallState>> freezeFallStates; ///< Frozen until the collapse.
    std::vector<Ref<SceneObject>> setInactiveOnExplode;
    EventList _onBreak;

    /// The cutscene lasts until `OnOrgySequenceComplete`.
    void OnPlayOrgyCutscene();
    void OnOrgySequenceComplete();
    void StartEarthquake();
};
