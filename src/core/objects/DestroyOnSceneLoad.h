#pragma once

#include "platform/scene/Component.h"

/// Destroys its object when told that a scene has loaded. It does not listen by itself.
class DestroyOnSceneLoad final : public Component {
public:
    void OnSceneLoaded();
};
