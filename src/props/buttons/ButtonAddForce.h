#pragma once

#include "platform/scene/Component.h"

class Rigidbody;

/// A nudge along the world's +z, for event lists. It is not pressed itself.
class ButtonAddForce final : public Component {
public:
    Ref<Rigidbody> obj;

    void Do();
};
