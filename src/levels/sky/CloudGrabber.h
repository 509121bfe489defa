#pragma once

#include "platform/scene/Component.h"

/// High in the sky, it catches swallowables that fly up into it and drops them into a deposit box, until it catches
/// the one thing that switches it off.
class CloudGrabber final : public Component {
public:
    bool grabActive = true;
    Ref<SceneObject> depositBox;   ///< Things land within its local x and z scale of its middle.
    Ref<SceneObject> cloudGrabber; ///< Caught, this switches the grabber off.

    void TeleportIntoDepositBox(Ref<SceneObject> thing);

private:
    void OnTriggerEnter(Collider& other) override;
};
