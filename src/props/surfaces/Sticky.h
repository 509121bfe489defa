#pragma once

#include "platform/scene/Component.h"

/// A coat of honey: the creature sticks to the first heavier or sticky swallowable that it bumps into.
class Sticky final : public Component {
public:
    Ref<SceneObject> honeyBallPrefab; ///< Without it, another creature's honey is copied.

    static void DisableMovementScripts(const SceneObject& creature);

private:
    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;
};
