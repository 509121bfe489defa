/*
 * Lets a caller schedule its owner's removal and carry on without waiting for it.
 */
#pragma once

#include "platform/scene/Component.h"

/// Removes a spent effect.
class CleanupAfterSpawn final : public Component {
public:
    void SelfDestruct(float delay) { StartRoutine(StartSelfDestructSequence(delay)); }

private:
    Routine StartSelfDestructSequence(float delay);
};
