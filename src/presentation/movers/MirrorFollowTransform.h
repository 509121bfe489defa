#pragma once

#include "platform/scene/Component.h"
#include "presentation/movers/PoseOffset.h"

/// Copies another object's pose. A maintained offset is mirrored: placed to the left, it follows on the right.
class MirrorFollowTransform final : public Component {
public:
    Ref<SceneObject> follow;
    bool followPosition = true, followRotation = true, followScale = true;
    bool maintainPositionOffset = false, maintainRotationOffset = false, maintainScaleOffset = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    PoseOffset _offset;
};
