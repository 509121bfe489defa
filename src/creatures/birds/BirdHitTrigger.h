#pragma once

#include "platform/scene/Component.h"

/// Knocks a bird off the parent that carries it through the air, when anything else enters this trigger.
class BirdHitTrigger final : public Component {
public:
    Ref<SceneObject> bird;

private:
    void OnTriggerEnter(Collider& other) override;
};
