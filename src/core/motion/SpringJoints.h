#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/scene/Component.h"

struct SpringJointTransform {
    Ref<SceneObject> joint;
    SpringVector3 spring;
    Vector3 localStartPos{};

    void SetLocalStartPos(Vector3 pos) { localStartPos = pos; }
    Vector3 GetLocalStartPos() const { return localStartPos; }
};

/// Makes loose parts (ears, tails, aerials) lag behind their root and wobble into place.
class SpringJoints final : public Component {
public:
    Ref<SceneObject> root;
    std::vector<SpringJointTransform> joints;
    float clampDist = 1; ///< A joint farther than this from its place closes half the gap at once.

private:
    void OnStart() override;
    void OnUpdate() override;
};
