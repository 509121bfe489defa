/*
 * Gives the point to look at, either straight ahead of the object or fixed in the world.
 */
#include "presentation/camera/CamLookTarget.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(CamLookTarget, FIELDS(dist, targetPos, apertureValue));

Vector3 CamLookTarget::GetTarget() const {
    return dist > 0 ? Owner().Position() + Owner().Forward() * dist : targetPos;
}

void CamLookTarget::Read(const Node& node, Reader& reader) {
    reader.ReadFields(node, *this);
    // The inverse of `GetTarget`, so the fields must be read first. For a point at z = 10, a
    // `dist` of 4 and a forward along z, the object goes to z = 6.
    if (node.IsMap() && node.Find("targetPos") && dist > 0)
        Owner().SetPosition(targetPos - Owner().Forward() * dist);
}
