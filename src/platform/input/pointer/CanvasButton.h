#pragma once

#include "platform/input/pointer/PointerArea.h"
#include "platform/input/pointer/PointerHandler.h"

/// An area that fires when it is clicked, tapped or submitted, and swells and shrinks to show it.
class CanvasButton final : public PointerArea, public PointerHandler {
public:
    EventList onClick;
    bool interactable = true;
    Ref<SceneObject> face;      ///< A child to scale, which is authored at scale 1; optional.
    float hoverScale = 1.06f;   ///< Times its size, under the pointer.
    float pressedScale = 0.94f; ///< Times its size, while held down.

    bool IsInteractable() const;
    void OnPointer(PointerEvent event, Vector2 position) override;

private:
    void OnUpdate() override;
    void OnDisable() override { _isHovered = _isPressed = false; }

    bool _isHovered = false;
    bool _isPressed = false;
};
