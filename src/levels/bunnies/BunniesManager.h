#pragma once

#include "platform/scene/Component.h"

#include <vector>

class Animator;
class CheckForNumberOfBunnies;
class FallState;
class FracturedObject;
class GameCutscene;
class ParticleSystem;

/// Stages the bunnies' breeding, and the earthquake that brings down the carrot house afterwards.
class BunniesManager final : public Component {
public:
    Ref<GameCutscene> orgyCutscene;
    Ref<SceneObject> orgyCutsceneHolder;   ///< Follows the hole.
    Ref<SceneObject> holeCutscenePosition; ///< Where the hole heads for.

    // The carrot house. Headquarters has none.
    Ref<SceneObject> carrotHouseHolder;
    Ref<ParticleSystem> carrotHouseBreakParticles;
    Ref<FracturedObject> carrotHouseFrac;
    Ref<Animator> carrotHouseAnimator;            ///< Takes the trigger "Earthquake".
    std::vector<Ref<FallState>> freezeFallStates; ///< Frozen until the collapse.
    std::vector<Ref<SceneObject>> setInactiveOnExplode;
    EventList _onBreak;

    /// The cutscene lasts until `OnOrgySequenceComplete`.
    void OnPlayOrgyCutscene();
    void OnOrgySequenceComplete();
    void StartEarthquake();

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine EarthquakeRoutine();
    Routine TremorRoutine();
    void Collapse();

    Ref<CheckForNumberOfBunnies> _buns;
    bool _waitForOrgyComplete = false; ///< The cutscene is playing.
};
