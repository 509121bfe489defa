#pragma once

#include "core/buttons/Button.h"

class Rigidbody;

/// A golfer whose club every press swings along its forward.
class ButtonGolfer final : public Button {
public:
    Ref<Rigidbody> striker; ///< The club.
    float force = 0;        ///< The speed that a press adds.

    void Do() override;
};
