/*
 * Projects the mouse position onto the plane z = depth each frame, and puts the object there.
 */
#include "props/dragging/FollowMouse.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(FollowMouse, FIELDS(depth));

void FollowMouse::OnUpdate() {
    const Camera& camera = *Camera::Main();
    const Vector3 mouse = Input::MousePosition();
    // The third value is the distance ahead of the camera: for depth 0 and a camera at z = -10 it
    // is 10.
    const Vector3 point = camera.ScreenToWorldPoint({mouse.x, mouse.y, depth - camera.Owner().Position().z});
    Owner().SetPosition({point.x, point.y, depth});
}
