#pragma once

#include "platform/scene/Component.h"

#include <vector>

/// A bin or crate that can be swallowed. What it holds waits off the map, and is thrown out one by one when the
/// container lands after a trip down the hole. Thrown back out with one particular thing inside, it flies to the moon.
class Container final : public Component {
public:
    std::vector<Ref<SceneObject>> contents;
    std::vector<Ref<SceneObject>> startingContents; ///< Added when it starts.
    float ejectDelay = 0.05f;                       ///< Seconds between ejections.
    Ref<SceneObject> winOnLaunchWithThisInside;
    bool containsWinningObject = false;
    bool travellingToTheMoon = false;
    bool hasBeenUnderground = false; ///< Down the hole, since it last landed.

    void Add(Ref<SceneObject> p);
    /// Something solid within a unit below it.
    bool IsGrounded() const;
    Routine Dump(Ref<SceneObject> p, float delay);
    void FlyToTheMoon();
    void FlyToTheMoon2();

private:
    void OnStart() override;
    void OnUpdate() override;

    void TravelToTheMoon();
    bool IsLanding() const;
    void EjectContents();
    Ref<SceneObject> Moon() const;
    bool OnTheMoon(const SceneObject& moon) const;

    bool _thrown = false;  ///< On its way up, since it came out of the hole.
    bool _leaving = false; ///< On its way to the moon, from the moment it set off.
};
