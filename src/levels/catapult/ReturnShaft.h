#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/EventList.h"

#include <optional>
#include <vector>

class Collider;
class FallState;
class StyledText;

/// A shaft of daylight up into the town, high over the floor of the cavern. What the hole throws up into it, of the
/// things that came down it, goes home: it rises out of sight, the hole is paid for it in growth, and once all of them
/// have gone the shaft moves the level on. Anything else thrown up it falls back. The hole keeps what the shaft takes
/// back, to be thrown, and it counts towards the win through the shaft alone.
class ReturnShaft final : public Component {
public:
    std::vector<Ref<FallState>> returns; ///< What came down this shaft, and so what it takes back.
    std::optional<int> goToCamera;       ///< The shot that the last return leads to.
    bool winOnComplete = false;          ///< The level is won once every shaft that says so has taken all back.
    EventList onReturn;                  ///< Each time that something goes up.
    EventList eventOnComplete;
    Ref<StyledText> tally; ///< Shows how many have gone up, of how many.
    float riseSpeed = 8;   ///< Units a second, once taken.
    float riseTime = 1.2f; ///< Seconds of rising, shrinking away, before it is gone.

    int GetReturned() const { return static_cast<int>(_returned.size()); }
    bool GetComplete() const { return !returns.empty() && GetReturned() == static_cast<int>(returns.size()); }
    bool Takes(const FallState& thing) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void TakeHome(FallState& thing);
    void Complete();
    void ShowTally();
    Routine RiseRoutine(Ref<SceneObject> thing);

    std::vector<Ref<FallState>> _returned;
};
