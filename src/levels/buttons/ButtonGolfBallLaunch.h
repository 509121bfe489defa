#pragma once

#include "core/buttons/Button.h"

class Rigidbody;

/// A golf ball that every press drives off.
class ButtonGolfBallLaunch final : public Button {
public:
    Vector3 forceDir{};
    float forceMult = 0; ///< With `forceDir`, the speed that a press adds.
    Ref<Rigidbody> ball;

    void Do() override;
};
