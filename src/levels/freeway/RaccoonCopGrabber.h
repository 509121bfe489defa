#pragma once

#include "platform/scene/Component.h"

class FixedJoint;
class Rigidbody;

/// A raccoon cop. Once it has been down the hole and thrown back out, it may grab the freeway's balloon, and hangs from
/// it for good. A cop with its hands free breaks a drone that it touches.
class RaccoonCopGrabber final : public Component {
public:
    static constexpr float GRAB_TIME = 0.15f; ///< Seconds to swing onto the grab point.

    bool canGrab = false;    ///< It has been in the hole, and may grab.
    bool isGrabbing = false; ///< It has begun its grab: it never lets go.
    Ref<FixedJoint> _joint;  ///< Holds it on the balloon, once it hangs.

    bool CanGrab() const { return canGrab; }
    /// Refused unless it is ready and not grabbing yet.
    bool TryGrab(Ref<Rigidbody> rigidbodyToGrab, Ref<SceneObject> grabPoint);

private:
    void OnUpdate() override;

    Routine GrabRoutine(Ref<Rigidbody> rigidbodyToGrab, Ref<SceneObject> grabPoint);
};
