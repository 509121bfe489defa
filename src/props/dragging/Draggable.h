#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class Rigidbody;

/// Something that the scene's `InputDrag` lets the player pick up by its collider, while this is enabled.
class Draggable final : public Component {
public:
    bool surface = false;           ///< What is dragged is `surfaceObj`, not this object.
    Ref<Rigidbody> surfaceObj;      ///< Hidden except while it is held.
    CueName dragLoop;               ///< Optional.
    Ref<Rigidbody> dragSoundSource; ///< Its speed sets the loop's volume; by default, the dragged body.
    EventList onGrab, onRelease;

    void OnGrab() { onGrab.Invoke(); }
    void OnRelease() { onRelease.Invoke(); }

private:
    void OnStart() override;
};
