#pragma once

#include "platform/scene/Component.h"

#include <vector>

struct BunnySet {
    std::vector<Ref<SceneObject>> bunnies;
    int kidBunnyYield = 2; ///< Breeding takes twice this many steps, and brings one kid fewer than this.
};

/// Counts the bunnies in the hole, and the sets of them that have been cleared.
class CheckForNumberOfBunnies final : public Component {
public:
    enum class LevelBehavior { Normal, HQ };

    std::vector<BunnySet> bunnySets;          ///< In the order in which they must be cleared.
    std::vector<Ref<SceneObject>> kidBunnies; ///< Hidden until they are bred.
    LevelBehavior behavior = LevelBehavior::Normal;
    int numBunniesToStartSequence = 2;
    EventList onCompleteEvent;

    void OnCollectBunny();
    void OnRemoveBunny();
    int GetBunniesCollected() const { return _numBunniesCollected; }
    bool GetHasEnoughBunniesToStartSequence() const { return _numBunniesCollected >= numBunniesToStartSequence; }

    /// The set that was cleared last: -1 before the first.
    int GetCurrentBunnySetIndex() const { return _currentBunnySet - 1; }
    /// Null before the first is cleared.
    const BunnySet* GetCurrentBunnySet() const;

    void SetWaitForCutscene(bool wait) { _waitForCutscene = wait; }
    bool GetWaitForCutscene() const { return _waitForCutscene; }
    void OnCompleteEvent() { onCompleteEvent.Invoke(); }

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine HideKidsRoutine();

    int _currentBunnySet = 0; ///< How many sets are cleared.
    int _numBunniesCollected = 0;
    bool _waitForCutscene = false;
};
