#pragma once

#include "platform/audio/CueName.h"
#include "platform/input/pointer/PointerHandler.h"
#include "platform/scene/Component.h"

/// A toy that squashes and sounds when its collider or pointer area is pressed.
class Honker final : public Component, public PointerHandler {
public:
    CueName soundName = "Pop";
    Vector3 squashRatio{1.2f, 0.8f, 1.2f};

    void Honk();
    void OnPointer(PointerEvent event, Vector2 position) override;

private:
    void OnCreate() override;

    Vector3 _startScale = Vec3::ONE;
    RoutineHandle _scaleCoroutine;
};
