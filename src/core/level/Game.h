#pragma once

#include "platform/scene/Component.h"

#include <map>

class FallState;

/// Makes a level's hole, counts its win objects, and declares the win. `LevelSettings` creates one if there is none.
class Game final : public Component {
public:
    float holeStartScale = 1.75f; ///< Until `LevelSettings` starts and gives its own.
    bool preLaunch = false;

    Ref<SceneObject> gameObjectsHolder;
    std::vector<Ref<FallState>> collectibles; ///< The win objects that the level began with.
    int numCollectibles = 0;
    int numCollected = 0; ///< Kept by the hole's contents.
    bool win = false;

    /// Counts a win object that came into play later. Where it is never holds up the win.
    void AddCollectible(Ref<FallState> fallState);
    /// Declares the win, unless a win object is still in sight or in the air, or the level wins by a gag of its own.
    void TestCollectibles();
    void OnWin();
    int GetNumCollectibles() const { return numCollectibles; }
    /// Restarts the level, with no fade.
    void ResetGame();
    void PrintCurrentFallstateStatus();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void CreateHole();
    void GatherCollectibles();

    std::map<Ref<FallState>, bool> _collectiblesDict;
};
