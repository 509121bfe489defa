#pragma once

#include "core/input/CursorHotspot.h"
#include "core/motion/SpringVector3.h"
#include "platform/scene/Layers.h"

class Camera;

/// Draws the cursor that a gamepad steers, through the camera on the same object. With any other device it stays out
/// of sight, and the system's pointer shows.
class CursorManager final : public Component {
public:
    Ref<SceneObject> cursorHolder;       ///< Follows the cursor, and is stretched along its motion.
    Ref<SceneObject> cursorSquishHolder; ///< Its child, which keeps the graphics upright.
    Ref<SceneObject> cursorNormal, cursorAction, cursorCamera, cursorKey, cursorHole;
    LayerMask mask;             ///< What the cursor can point at.
    float squishIntensity = 75; ///< The speed that stretches it by a whole unit of scale.
    SpringVector3 squishSpring;

    /// Shows that look alone.
    void SetCursor(CursorType type);
    /// Chooses the look. True when a hotspot decided it.
    bool RaycastMouse();
    /// The look over anything but a hotspot.
    static CursorType GetHoleCursorType(bool isHole);
    static bool GetCursorBasedControlScheme();

private:
    void OnStart() override;
    void OnUpdate() override;

    static bool IsInUse();
    Ref<CursorHotspot> FindHotspot() const;
    void SetScale(float scale);
    void UpdateSquish();

    Ref<Camera> cam;
    float originalScale = 1;
    float cursorScaleMod = 1;
    Vector3 lastPos{};
    bool _wasInUse = false;
};
