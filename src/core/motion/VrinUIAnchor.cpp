/*
 * Turns one of nine anchor positions into a viewport point, optionally remaps it from the main
 * camera's picture to that of `cam`, and places the object there. It runs in both update passes,
 * so each call must give the same result when repeated.
 */
#include "core/motion/VrinUIAnchor.h"

#include "platform/render/Camera.h"
#include "platform/scene/Register.h"

// Late, so that it follows a camera which has moved in this frame.
REGISTER_COMPONENT(VrinUIAnchor, PRIORITY(100), FIELDS(anchorPosition, depthSpace, depth, cam, inMainPicture),
                   OPERATIONS(SetAnchorPosition));

void VrinUIAnchor::SetAnchorPosition(Position newPos) {
    if (!cam)
        return;
    // The enum runs row by row from the top: `BottomLeft` is 6, so column 0 and row 2, which gives
    // the viewport point (0, 0).
    const int column = static_cast<int>(newPos) % 3, row = static_cast<int>(newPos) / 3;
    Vector2 viewport{0.5f * static_cast<float>(column), 1 - 0.5f * static_cast<float>(row)};

    SceneObject& object = Owner();
    if (const Ref<Camera> main = inMainPicture ? Camera::Main() : nullptr) {
        const Rect picture = main->PixelRect(), whole = cam->PixelRect();
        const Vector2 pixel = Vector2(picture.x, picture.y) + viewport * Vector2(picture.width, picture.height);
        // If the main picture starts at pixel 100 of a whole that is 1000 wide and starts at 0,
        // its left edge becomes 0.1.
        viewport = (pixel - Vector2(whole.x, whole.y)) / Vector2(whole.width, whole.height);
        // Scales from the stored scale, not the current one, or the factor would compound with
        // every call.
        object.SetLocalScale(_authoredScale * (picture.height / whole.height));
    }
    const bool relative = depthSpace == Space::Relative;
    object.SetPosition(cam->ViewportToWorldPoint({viewport, relative ? object.Position().z : depth}));
    // `SetPosition` has written all three axes, so the local z must be set after it.
    if (relative)
        object.SetLocalPosition({Vector2(object.LocalPosition()), depth});
}
