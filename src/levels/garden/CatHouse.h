#pragma once

#include "platform/scene/Component.h"

/// A cat's glass house, whose pane breaks when a dog runs into it fast enough.
class CatHouse final : public Component {
public:
    bool glassIsBroken = false;
    Ref<SceneObject> glassPane;
    float glassBreakVelocityThreshold = 1; ///< Of the dog's squared speed.

    void BreakGlass();

private:
    void OnTriggerEnter(Collider& other) override;
};
