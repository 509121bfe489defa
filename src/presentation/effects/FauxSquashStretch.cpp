/*
 * Squashes a mesh by scaling a holder object that is put between the body and the mesh. At the
 * start the mesh moves under the holder. Each update then tilts the holder, sets the mesh's own
 * pose again, and scales the holder from a spring driven by the squared speed. Children recorded
 * at the start get their rotation back last, after what is above them has turned.
 */
#include "presentation/effects/FauxSquashStretch.h"

#include "core/motion/VrinEasing.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(FauxSquashStretch, FIELDS(meshTransform, velocityRange, squashRatio, squashSpring, rotationSpeed,
                                             yOffset, keepChildrenUpright));

void FauxSquashStretch::OnStart() {
    _meshStartScale = meshTransform->LocalScale();
    _squashHolder = World::Create("SquashHolder", Owner());
    meshTransform->SetParent(_squashHolder);
    meshTransform->SetLocalPosition(Vec3::ZERO);

    if (keepChildrenUpright)
        meshTransform->ForEachInTree([&](SceneObject& object) {
            if (object.IsActive() && meshTransform != &object)
                _contentChildren.push_back({object, object.Rotation()});
        });
}

void FauxSquashStretch::OnUpdate() {
    const Vector3 velocity = Get<Rigidbody>()->Velocity();
    TiltHolder(velocity);
    Stretch(velocity);
    for (const UprightChild& child : _contentChildren)
        if (child.object)
            child.object->SetRotation(child.rotation);
}

/// The velocity is taken as degrees: it makes the axis wobble with the motion, not point along it.
void FauxSquashStretch::TiltHolder(Vector3 velocity) {
    const Quaternion meshRotation = meshTransform->Rotation();
    _squashHolder->SetRotation(Slerp(_squashHolder->Rotation(), Euler(velocity), rotationSpeed * Time::Delta()));
    // Turning the holder has just turned its child, the mesh, as well. Scale, place and rotation
    // are put back here, so that only the stretch's axis stays tilted.
    meshTransform->SetLocalScale(_meshStartScale);
    meshTransform->SetPose(_squashHolder->Position() + Vec3::UP * yOffset, meshRotation);
}

void FauxSquashStretch::Stretch(Vector3 velocity) {
    constexpr float THINNEST = 0.5f;
    const float haste =
        VrinEasing::EaseInOutQuad(0, 1, InverseLerp(velocityRange.x, velocityRange.y, LengthSquared(velocity)));
    const float flattest = 2 - squashRatio;
    // With a `squashRatio` of 1.35, `flattest` is 0.65: at rest the target is 0.65 * 1.35 = 0.88,
    // and at full haste 1.65 * 1.35 = 2.23, which is clamped to 1.35.
    squashSpring.TargetValue = Clamp((flattest + haste) * squashRatio, flattest, squashRatio);
    squashSpring.Update();

    const float height = squashSpring.CurrentValue;
    // Height and width add up to 2 within the limits: 1.35 high is 0.65 wide. The clamp also holds
    // when the spring overshoots.
    const float width = Clamp(2 - height, THINNEST, squashRatio);
    _squashHolder->SetLocalScale({width, height, width});
}
