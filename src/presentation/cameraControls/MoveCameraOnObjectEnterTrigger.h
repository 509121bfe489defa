#pragma once

#include "platform/scene/Component.h"

/// A trigger that moves the level on to its next shot, once, when one particular object has stayed inside it.
class MoveCameraOnObjectEnterTrigger final : public Component {
public:
    Ref<SceneObject> triggerObj;
    float minTimeInTrigger = 2; ///< Seconds.

    void OnComplete();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    float _timer = 0;
};
