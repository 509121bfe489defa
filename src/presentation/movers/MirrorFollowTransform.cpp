/*
 * Sets the object's position, rotation and scale from `follow` each frame, as the switches choose,
 * adding the differences recorded at the start where they are maintained. Once `follow` is gone,
 * the object stays as it is.
 */
#include "presentation/movers/MirrorFollowTransform.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(MirrorFollowTransform, FIELDS(follow, followPosition, followRotation, followScale,
                                                 maintainPositionOffset, maintainRotationOffset, maintainScaleOffset));

void MirrorFollowTransform::OnStart() {
    _offset = PoseOffset::Between(*follow, Owner());
}

void MirrorFollowTransform::OnUpdate() {
    if (!follow)
        return;
    // The offset is leader less follower, so adding it lands on the far side: a leader at 10 and a
    // follower placed at 7 give 10 + 3 = 13.
    if (followPosition)
        Owner().SetPosition(follow->Position() + (maintainPositionOffset ? _offset.position : Vec3::ZERO));
    if (followRotation)
        Owner().SetRotation(maintainRotationOffset ? Euler(follow->EulerAngles() + _offset.angles)
                                                   : follow->Rotation());
    if (followScale)
        Owner().SetLocalScale(follow->LocalScale() + (maintainScaleOffset ? _offset.scale : Vec3::ZERO));
}
