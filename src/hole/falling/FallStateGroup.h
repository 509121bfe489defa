#pragma once

#include "platform/scene/Component.h"

/// Sets what all the swallowables below it have in common, so that a level places each in one short line.
class FallStateGroup final : public Component {
public:
    float growth = 1;          ///< Multiplies each one's `scaleModifier`.
    int freezeUntilCamera = 0; ///< For those that have none of their own, nor from a nearer group.

private:
    void OnCreate() override;
};
