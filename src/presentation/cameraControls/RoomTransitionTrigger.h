#pragma once

#include "platform/scene/Component.h"

/// A trigger that carries anything tagged "bus" off to another room.
class RoomTransitionTrigger final : public Component {
public:
    Ref<SceneObject> destination;

    void RoomTransition(SceneObject& traveller) { traveller.SetPosition(destination->Position()); }

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Remembers which of two rooms is the current one.
class RoomSwapper final : public Component {
public:
    bool atOriginalPosition = true;

    void SwapLevel();
};
