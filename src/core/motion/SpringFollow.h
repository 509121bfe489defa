#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/scene/Component.h"

/// Trails another object on a spring, at the offset that it had from it at the start.
class SpringFollow final : public Component {
public:
    Ref<SceneObject> followTransform;
    SpringVector3 spring;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vector3 offset{};
};
