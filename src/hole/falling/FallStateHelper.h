#pragma once

#include "platform/scene/Component.h"

/// For debugging: logs what an object hits, and when it speeds up suddenly.
class FallStateHelper final : public Component {
public:
    float magnitudeCheckerMultiplier = 0; ///< The rise in squared speed within a step that is worth a line.

private:
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;

    Vector3 _lastVelocity{};
};
