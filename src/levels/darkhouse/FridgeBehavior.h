#pragma once

#include "levels/darkhouse/LightMask.h"
#include "platform/scene/Component.h"

#include <vector>

/// A fridge that comes on once its things have gone down the hole, wakes the cat, and opens its door to the hole while
/// the flashlight is off.
class FridgeBehavior final : public Component {
public:
    Ref<SceneObject> door;            ///< Turns about its own y axis.
    float doorSpeed = 3;              ///< Share of the remaining turn, per second.
    float openRot = 0, closedRot = 0; ///< The door's y angle, in degrees.
    float targetRot = 0;              ///< Where the door is turning to, in degrees.
    float distBeforeOpen = 3;         ///< The dark hole opens it from this near.
    bool turnedOn = false;
    std::vector<Ref<SceneObject>> mustFallBeforeEnabled; ///< Each must be below -3.
    LightMask glowMask, lightPaneMask;                   ///< Its glow, and the light inside.
    bool disabled = false;
    bool playedCue = false; ///< The cue for an opening in the dark, re-armed by the light.

    /// Dark for good: the blinds are open.
    void Disable() { disabled = true; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void DropWatchedThings();
    bool HaveWatchedThingsFallen() const;
    void TurnOn();
    void FollowHole();
    void OpenDoor();
    void CloseDoor();
    void TurnDoor();

    float _standingY = 0; ///< Its pivot is at its feet.
};
