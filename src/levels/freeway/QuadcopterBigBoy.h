#pragma once

#include "platform/scene/Component.h"

/// The freeway's mini-boss. It sits beside a `QuadcopterBehavior` and a `Stunnable`.
class QuadcopterBigBoy final : public Component {
public:
    /// A camera's flash has reached it: the end, if it is still reeling from the one before.
    void OnDoubleStunned() const;
};
