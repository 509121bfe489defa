#pragma once

#include "creatures/Likes.h"
#include "platform/scene/Component.h"

/// Picks a liked thing as a destination while the creature stands on the ground. It only plans: nothing is moved.
class PathChase final : public Component {
public:
    struct NavAgent {
        bool enabled = false;
        Vector3 destination{};
    };

    Likes likesTags;
    float chaseTimerMax = 0.5f; ///< After a landing, it waits for half of this.

    void LookForObjectToChase();
    void StartChase(SceneObject& objectToChase) { _navAgent = {true, objectToChase.Position()}; }
    void StopChase() { _navAgent.enabled = false; }
    const NavAgent& GetNavAgent() const { return _navAgent; }

private:
    void OnUpdate() override;

    bool IsAfoot() const;

    NavAgent _navAgent;
    float _chaseTimer = 0;
};
