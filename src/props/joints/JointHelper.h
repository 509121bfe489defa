#pragma once

#include "platform/scene/Component.h"

class Joint;

/// Breaks a joint that is pulled too far apart, or whose object sinks into the hole.
class JointHelper final : public Component {
public:
    Ref<Joint> _joint;
    float breakDistance = INFINITE; ///< Between the two bodies. A joint to the world only breaks by sinking.
    std::vector<Ref<SceneObject>> destroyOnBreak;

    void TestDistance();
    void Break();

private:
    void OnUpdate() override { TestDistance(); }
};
