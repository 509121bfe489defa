#include "core/motion/VrinUIAnchor.h"

#include "platform/render/Camera.h"
#include "platform/scene/Register.h"

// Late, so that it follows a camera which has moved in this frame.
REGISTER_COMPONENT(VrinUIAnchor, PRIORITY(100), FIELDS(anchorPosition, depthSpace, depth, cam),
                   OPERATIONS(SetAnchorPosition));

void VrinUIAnchor::SetAnchorPosition(Position newPos) {
    if (!cam)
        return;
    const int column = static_cast<int>(newPos) % 3, row = static_cast<int>(newPos) / 3;
    const Vector2 viewport{0.5f * static_cast<float>(column), 1 - 0.5f * static_cast<float>(row)};

    SceneObject& object = Owner();
    const bool relative = depthSpace == Space::Relative;
    object.SetPosition(cam->ViewportToWorldPoint({viewport, relative ? object.Position().z : depth}));
    if (relative)
        object.SetLocalPosition({Vector2(object.LocalPosition()), depth});
}
