#pragma once

#include "platform/scene/Component.h"

struct Drag;

/// A camera that the player can drag back a little, and that springs forward when let go.
class CameraBackButton final : public Component {
public:
    float dragSpeedModifier = 1; ///< Share of the full pull per pixel dragged, times the frame's seconds.
    float dragSpeedMax = 5;      ///< The largest share of the full pull it may add in a frame.
    float cooldown = 10;         ///< Rate at which a drag's speed dies away, per second.
    float recoilSpeed = 1;       ///< Of the return.

    void OnDraggingStart(const Drag&) { _isDragging = true; }
    void OnDragging(const Drag& drag);
    void OnDraggingEnd(const Drag&) { _isDragging = false; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void ReadDrag();

    Vector3 _origPos{}, _backPos{};
    float _origFOV = 0;
    float _dragSpeed = 0; ///< Upwards on the screen.
    float _pull = 0;      ///< 0 at rest, 1 fully back.
    bool _isDragging = false;
};
