#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ForceGenerator;

/// A developer's test of a whirlwind that rides on the hole. It opens while T is held in debug mode.
class Vacuum final : public Component {
public:
    float rotSpeed = 5; ///< Degrees a frame.
    Ref<SceneObject> mesh;
    std::vector<Ref<ForceGenerator>> forceGens;

private:
    void OnStart() override;
    void OnUpdate() override;

    float _height = 1;
};
