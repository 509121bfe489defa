#pragma once

#include "platform/scene/Component.h"

/// Glides from where it stands to a marker, which it hides.
class JumpToTransformOnStart final : public Component {
public:
    Ref<SceneObject> jumpToTransform;
    float jumpTime = 0.5f; ///< Seconds.

private:
    void OnStart() override;
    Routine JumpRoutine();
};
