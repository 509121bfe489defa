#pragma once

#include "platform/input/pointer/PointerHandler.h"
#include "platform/scene/Component.h"

/// For developers: a click drops its body from a height, and a click with the left Shift key puts it back.
class RigidbodyImpactTester final : public Component, public PointerHandler {
public:
    float dropHeight = 3; ///< Units above where it is when clicked.

    void Drop() const;
    void ResetPosition() const;
    void OnPointer(PointerEvent event, Vector2 position) override;

private:
    void OnStart() override;
    void PlaceAtRest(Vector3 position, Quaternion rotation) const;

    Vector3 startPosition{};
    Quaternion startRotation{};
};
