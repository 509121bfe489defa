/*
 * Runs once at the start, and gives three planes of the neighbouring camera's frustum a scaled
 * wall each.
 */
#include "props/walls/StayInFrustum.h"

#include "core/util/Utils.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(StayInFrustum);

void StayInFrustum::OnStart() {
    constexpr float WALL_SIZE = 50;
    const Frustum frustum = Get<Camera>()->GetFrustum();
    for (const int side : {Frustum::Left, Frustum::Right, Frustum::Near}) {
        const Plane& plane = frustum.planes[side];
        SceneObject& wall = Utils::CreateObjectFromResources("Walls/Sheet", fmt::format("Plane {}", side));
        // For a unit normal, this is the plane's point nearest the world's origin, and the sheet's
        // back is turned along the normal.
        wall.SetPose(-plane.normal * plane.offset, FromToRotation(Vec3::BACK, plane.normal));
        wall.SetLocalScale(Vector3(WALL_SIZE));
    }
}
