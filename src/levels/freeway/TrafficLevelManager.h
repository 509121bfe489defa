#pragma once

#include "platform/scene/Component.h"

/// Brings the freeway's scooter on at the second shot.
class TrafficLevelManager final : public Component {
public:
    Ref<SceneObject> scooter;

private:
    void OnStart() override;
    void OnUpdate() override;
};
