#pragma once

#include "platform/scene/Component.h"

/// One part of a force field. It does nothing until a `ForceManager` has it, nor while it is disabled.
class ForceGenerator final : public Component {
public:
    /// Each is about the origin and the up axis of the field's frame.
    enum class Kind {
        Lift,    ///< Along the axis.
        Vortex,  ///< Around the axis, clockwise from above.
        ToAxis,  ///< Towards the axis.
        ToPoint, ///< Towards the origin.
        Drag,    ///< Against the body's velocity, and in proportion to it.
    };

    Kind kind = Kind::Lift;
    float strength = 10;    ///< Units per second squared; a negative one reverses it.
    float range = INFINITE; ///< It fades to nothing this far from the axis (from the origin, for `ToPoint`).

    /// Everything is along the frame's axes, in world units.
    Vector3 AccelerationAt(Vector3 position, Vector3 velocity) const;
};
